// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/insert/barinsertions.h"
#include "core/state/services.h"

#include <QMainWindow>

#include <array>
#include <functional>

class AutoStartSetup;
class DatabaseController;
class DatabaseSelection;
class DatabasePage;
class EditCommands;
class EventCounterPanel;
class EventLinesPanel;
class MainMenus;
class MainStatusBar;
class MainToolbar;
class PageTextEdit;
class RecordFinder;
class QTabWidget;
class SettingsValues;
class SetupPage;
class TargetSetup;
class TextPage;

// The main window: six text pages, the Set-Up page, the template page and
// the DataBase page, with its menus, toolbar and status bar.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int setupPage = 7;
    static constexpr int templatePage = 8;
    static constexpr int databasePage = 9;

    explicit MainWindow(Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load handler: fills the controls from the settings in memory and
    // loads the pages. Runs whenever the window is (re)created.
    void load();

    // Copies every control that holds a setting into values.
    void collectSettings(SettingsValues &values) const;

    int currentPage() const { return m_currentPage; }
    void selectTab(int page);
    void setDatabaseUnavailable(bool unavailable) { m_databaseUnavailable = unavailable; }

    TextPage *textPage(int page) const;
    // The text box of page 1..6, showing the page. A box gets its page's
    // document only once it is to be seen or used: a document in a text box
    // is laid out in full even while hidden, which costs several times the
    // text's own memory.
    PageTextEdit *pageBox(int page);
    PageTextEdit *templateBox() const { return m_templateBox; }
    SetupPage *setupPageWidget() const { return m_setup; }
    DatabasePage *databasePageWidget() const { return m_database; }
    EventCounterPanel *eventCounter() const { return m_eventCounter; }
    EventLinesPanel *eventLines() const { return m_eventLines; }
    MainMenus *menus() const { return m_menus; }
    MainToolbar *toolbar() const { return m_toolbar; }
    MainStatusBar *statusPanels() const { return m_status; }
    TargetSetup *targetSetup() const { return m_targetSetup; }
    EditCommands *editCommands() const { return m_edit; }
    AutoStartSetup *autoStart() const { return m_autoStart; }
    DatabaseController *database() const { return m_db; }
    RecordFinder *finder() const { return m_finder; }
    DatabaseSelection *databaseSelection() const { return m_selection; }
    // Whether the window may go: an edited record is saved or dropped first.
    bool queryUnload();
    // Runs an editing command on the page showing; nothing on pages
    // without text boxes.
    void runEditFamily(void (EditCommands::*command)(int));
    // The plain text of page 1..6, as insertions take it.
    QString pageText(int page) const;
    void showEventCounter(qint32 counter);

    // What the program asks of the window.
    // The caption-less focus holder takes the focus, so no box keeps it.
    void parkFocus();
    // Selects the Set-Up page's layout option, which counts as a change.
    void chooseBarLayout(bool horizontal);
    bool isSavePositionTicked() const;
    // The settings were written: the pick lists count as saved and "Save
    // Pos?" is cleared, neither as a change of its own.
    void settingsSaved();
    // The comment and error-handler template, on its page.
    void showTemplate(const QString &text);
    // The code of the snippet on show on the DataBase page.
    QString snippetCode() const;
    BarInsertions::EventTexts eventTexts() const;
    QTabWidget *tabStrip() const { return m_tabs; }

    void disableEdit();
    void enableEdit();

    // The Set-Up page's close button of the other-program box.
    void closeProgramSetup();

Q_SIGNALS:
    void saveSettingsRequested();
    void saveTextRequested();
    void saveTextFromToolbarRequested();
    void saveBothRequested();
    // The toolbar's close button: the Button Bar takes the focus.
    void buttonBarFocusRequested();
    void pageCaptionChanged(int page, const QString &caption);
    void pageToolTipChanged(int page, const QString &toolTip);
    void barLayoutChosen(bool horizontal);
    void savePositionClicked();
    void destinationChanged(const QString &name);
    void helpRequested(int command, int topic);
    void autoInsertRequested();
    void insertCodeRequested();
    void homePageRequested();
    void faqPageRequested();
    void notepadRequested();
    void aboutRequested();
    // The frame was closed with nothing unsaved: the program, which owns the
    // window, unloads it.
    void unloadRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPages();
    void connectCounting();
    void connectCommands();
    void connectEvents();
    void connectEditing();
    void connectDatabase();
    void resetEventCounter();
    void followSaveState();
    void onTabSelected(int index);
    void onToolbarButton(const QString &key);
    QWidget *control(const QString &name) const;
    void setFromSetting(const QString &controlName, const QString &key);
    // Runs the load handler's steps; a failing step is reported and the
    // next one runs, or, with error display off, the handler ends.
    void runSteps(const std::vector<std::function<void()>> &steps);
    void showBackupReminder();
    // The page's box shows the program's document of that page, from now on.
    void showPage(int page);

    Services &m_services;
    MainMenus *m_menus;
    MainToolbar *m_toolbar;
    QTabWidget *m_tabs;
    MainStatusBar *m_status;
    std::array<TextPage *, 6> m_pages{};
    std::array<bool, 6> m_pageShown{}; // the box has the page's document
    SetupPage *m_setup = nullptr;
    PageTextEdit *m_templateBox = nullptr;
    DatabasePage *m_database = nullptr;
    EventCounterPanel *m_eventCounter = nullptr;
    EventLinesPanel *m_eventLines = nullptr;
    TargetSetup *m_targetSetup = nullptr;
    EditCommands *m_edit = nullptr;
    AutoStartSetup *m_autoStart = nullptr;
    DatabaseController *m_db = nullptr;
    RecordFinder *m_finder = nullptr;
    DatabaseSelection *m_selection = nullptr;
    int m_currentPage = 1;
    bool m_databaseUnavailable = false;
};
