#pragma once

#include "app/appstate.h"
#include "app/changetracker.h"
#include "app/errorreporter.h"
#include "app/exitsequence.h"
#include "app/saver.h"
#include "app/savecommands.h"
#include "app/services.h"
#include "settings/settingsio.h"
#include "settings/settingsvalues.h"

#include <QObject>
#include <QPointer>

class ButtonBar;
class Clock;
class Dialogs;
class MainWindow;
class Prompts;
class SettingsStore;
class Terminator;

// The running program: its state, settings and change tracking, the main
// window (loaded hidden, unloaded and loaded again as needed) and the
// Button Bar.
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
    };

    explicit Program(const Seams &seams, QObject *parent = nullptr);
    ~Program() override;

    // Start-up, once this is known to be the only running copy. Returns
    // false when start-up failed (the failure has been reported).
    bool main();

    // The main window, loaded (hidden) when it is not.
    MainWindow *mainWindow();
    bool isMainWindowLoaded() const { return !m_mainWindow.isNull(); }
    ButtonBar *buttonBar() const { return m_bar; }

    AppState &state() { return m_state; }
    ChangeTracker &tracker() { return m_tracker; }
    SettingsValues &settings() { return m_settings; }
    SaveCommands &saveCommands() { return m_saveCommands; }
    ExitSequence &exitSequence() { return m_exit; }
    const QString &templateText() const { return m_template; }

    bool saveSettings() override;
    bool saveTextFiles() override;

    // Shows the main window in its normal state.
    void goSetup();
    void showSplash();

private:
    void wireMainWindow(MainWindow *window);
    void loadButtonBar();

    Seams m_seams;
    AppState m_state;
    SettingsValues m_settings;
    ChangeTracker m_tracker;
    ErrorReporter m_errors;
    SettingsIo m_settingsIo;
    Services m_services;
    SaveCommands m_saveCommands;
    ExitSequence m_exit;
    QString m_template;
    QPointer<MainWindow> m_mainWindow;
    ButtonBar *m_bar = nullptr;
};
