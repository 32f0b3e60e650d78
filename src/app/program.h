// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/appstate.h"
#include "core/state/changetracker.h"
#include "core/state/errorreporter.h"
#include "core/state/exitsequence.h"
#include "core/pages/pagestore.h"
#include "core/pages/recoverykeeper.h"
#include "core/state/saver.h"
#include "core/state/savecommands.h"
#include "core/state/services.h"
#include "core/state/shellopener.h"
#include "core/insert/barinsertions.h"
#include "core/insert/eventswitches.h"
#include "core/insert/insertionengine.h"
#include "core/insert/inserttarget.h"
#include "core/insert/pickchoices.h"
#include "core/settings/settingsio.h"
#include "core/settings/settingsvalues.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class AboutBox;
class BrowserWindow;
class ButtonBar;
class HelpNotepad;
class HelpViewer;
class Clock;
class Desktop;
class Dialogs;
class MainWindow;
class PickerWindow;
class Prompts;
class SettingsStore;
class Shell;
class Terminator;

// The running program: its state, settings, pages and change tracking, the
// main window (loaded hidden, unloaded and loaded again as needed) and the
// Button Bar. It owns both windows and speaks to them through their own
// methods, never to their controls.
class Program : public QObject, public Saver
{
    Q_OBJECT
public:
    struct Seams
    {
        Prompts &prompts;
        Dialogs &dialogs;
        const Clock &clock;
        Terminator &terminator;
        SettingsStore &store;
        Desktop &desktop;
        Shell &shell;
    };

    // dataFolder keeps the pages and the database.
    Program(const Seams &seams, const QString &dataFolder, QObject *parent = nullptr);
    ~Program() override;

    // Start-up, once this is known to be the only running copy: reads the
    // settings and shows the Button Bar. Returns false when start-up failed
    // (the failure has been reported). The rest follows from the event loop
    // (the main window, loaded hidden, the splash, what reading the pages
    // found and the recovery of unsaved edits), which started() or
    // startFailed() ends.
    bool main();
    bool isStarted() const { return m_started; }

    // The main window, loaded (hidden) when it is not.
    MainWindow *mainWindow();
    bool isMainWindowLoaded() const { return m_mainWindow != nullptr; }
    ButtonBar *buttonBar() const { return m_bar.get(); }
    PageStore &pages() { return m_pages; }

    AppState &state() { return m_state; }
    ChangeTracker &tracker() { return m_tracker; }
    SettingsValues &settings() { return m_settings; }
    SaveCommands &saveCommands() { return m_saveCommands; }
    ExitSequence &exitSequence() { return m_exit; }
    const QString &templateText() const { return m_template; }
    InsertTarget &target() { return m_target; }
    InsertionEngine &engine() { return m_engine; }
    EventSwitches &eventSwitches() { return m_switches; }
    BarInsertions &barInsertions() { return m_barInsertions; }

    // The main window's "&Auto Insert" family: the page showing, or the
    // DataBase page's code; nothing on the other pages.
    void autoInsertCurrentPage();
    // The DataBase page's "Insert Code". True when inserted.
    bool insertCode();
    // An insertion asked for from the command line ("1".."6", "template",
    // "code"), exactly as the Button Bar would do it. answer is told why it
    // failed, or an empty string, as soon as that is known: before a box
    // about the failure waits for the user. It may be told more than once;
    // the first time counts.
    void insertOnRequest(const QString &what, const InsertionEngine::OutcomeListener &answer);

    bool saveSettings() override;
    bool saveTextFiles() override;
    void discardUnsavedText() override;

    bool hasUnsavedWork() const;
    // Writes the recovery copies of unsaved page edits now (the program is
    // about to end without asking).
    void keepUnsavedWork();
    // The desktop session is ending. With mayAsk the exit questions are
    // asked; otherwise, or for what stays unsaved, the page edits are kept
    // as recovery copies. Returns false when the user cancelled the end.
    bool commitSession(bool mayAsk);
    // A termination signal: the page edits are kept and the program ends.
    void endOnSignal(int signalNumber);
    RecoveryKeeper *recovery() const { return m_recovery.get(); }

    // The picker: a page or snippet, found by typing, inserted into the
    // window the user was in before it opened (kodalin --pick, the tray).
    void openPicker();
    PickerWindow *picker() const { return m_picker.get(); }

    // Shows the main window in its normal state.
    void goSetup();
    // A second copy was started: the Button Bar is shown in front, active
    // (asked of the window manager).
    void bringBarToFront();
    // The About box as splash, for four seconds beside the bar.
    void showSplash();

    // Help requests keep their command (15 contents, 11 finder, 1 topic) and
    // topic numbers; a topic that does not exist is reported.
    void requestHelp(int command, int topic = 0);
    void showAbout();
    void openWebPage(const QString &address);
    void openNotepad();
    HelpViewer *helpViewer();

Q_SIGNALS:
    // Start-up has ended: the bar, the main window (hidden), the pages and
    // the answers to start-up's questions are all there.
    void started();
    // Start-up could not go on (the failure has been reported).
    void startFailed();

private:
    void readPages();
    void continueStart();
    void finishStart();
    // The main window is being loaded at start (its question about the
    // database may be open; the bar is usable meanwhile).
    bool isLoadingMainWindow() const;
    // Runs `action` now, or once the main window has loaded.
    void afterMainWindowLoad(std::function<void()> action);
    void wireMainWindow(MainWindow *window);
    // The frame was closed with nothing unsaved: the window goes, and is
    // loaded afresh when next needed.
    void unloadMainWindow();
    // What the event lines are made of: the boxes when the main window is
    // loaded, otherwise the settings in memory (nothing is unsaved then).
    BarInsertions::EventTexts eventTexts() const;
    void showEventCounter(qint32 counter);
    void chooseBarLayout(bool horizontal);
    void loadButtonBar();
    // Copies of page edits left by a run that did not end normally are
    // offered back, page by page.
    void offerRecovery();
    void connectButtonBar();
    bool settingIsTrue(const char *key);
    QStringList pageCaptions() const;
    // The picker's choice goes where the user was: the last active window,
    // whatever target the Set-Up page names.
    void insertPicked(const PickChoices::Choice &choice);

    Seams m_seams;
    const QString m_dataFolder;
    AppState m_state;
    SettingsValues m_settings;
    ChangeTracker m_tracker;
    ErrorReporter m_errors;
    SettingsIo m_settingsIo;
    InsertTarget m_target;
    EventSwitches m_switches;
    ShellOpener m_shellOpener;
    PageStore m_pages;
    Services m_services;
    SaveCommands m_saveCommands;
    ExitSequence m_exit;
    InsertionEngine m_engine;
    BarInsertions m_barInsertions;
    QString m_template;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<ButtonBar> m_bar;
    std::unique_ptr<HelpViewer> m_help;
    std::unique_ptr<BrowserWindow> m_browser;
    std::unique_ptr<HelpNotepad> m_notepad;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    std::unique_ptr<AboutBox> m_splash;
    bool m_splashShown = false;
    bool m_started = false;
    std::vector<std::function<void()>> m_afterLoad;
    bool m_barHasAppeared = false;
    bool m_continued = false;
    static constexpr int barShowsWithinMs = 1000;
    std::unique_ptr<PickerWindow> m_picker;
};
