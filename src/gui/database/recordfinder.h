// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <array>

class DatabaseController;
class DatabasePage;
class ErrorReporter;
class Prompts;
class QAction;
class QWidget;

// Find on the DataBase page: the panel "Picturefind" (field option, operator,
// keyword; Find Now, New Find, Close Find) and the four toolbar buttons that
// step through the found set. Every find runs through the controller, so an
// edited record is validated and written before the find leaves it.
//
// A find the engine rejects (a quote inside the keyword, an operator such as
// "+") is shown as the engine's error description; nothing is written and
// the record on screen stays. A search the user cancels ends without a
// message: the record and the buttons stay as they were.
class RecordFinder : public QObject
{
    Q_OBJECT
public:
    // Main-window heights in twips.
    static constexpr int menuHeight = 7990;    // find opened from the menu
    static constexpr int toolbarHeight = 8100; // find opened from the toolbar
    static constexpr int closedHeight = 6600;

    enum class Step { First, Previous, Next, Last };

    static QString noRecordsFound() { return tr("No Records Found."); }
    static QString firstRecord() { return tr("First Record"); }
    static QString lastOfFoundSet() { return tr("Last record of the Found Set."); }

    // The main window's parts find switches: the window whose height changes,
    // the menu entry mnuDataFind, the toolbar button "Find" and the four
    // found-set buttons "First", "Pre", "Next", "Last" (in that order). Any
    // of them may be null.
    struct Controls
    {
        QWidget *window = nullptr;
        QAction *findMenu = nullptr;
        QAction *findButton = nullptr;
        std::array<QAction *, 4> navigation{};
    };

    RecordFinder(DatabasePage *page, DatabaseController *database, Prompts &prompts, const ErrorReporter &errors,
                 const Controls &controls, QObject *parent = nullptr);

    // The load handler's part: the options cleared and captioned from the
    // field captions txtfun1 / txtfun2, the operator list filled.
    void loadPanel();

    // Opens the panel and sets the window's height (twips): menuHeight from
    // mnuDataFind, toolbarHeight from the toolbar's "Find".
    void openFind(int windowHeightTwips);
    // mnuDataFind: openFind(menuHeight); failures get the standard report.
    void openFromMenu();
    bool isOpen() const { return m_open; }

    // The panel's and the toolbar's commands. Engine errors are shown as
    // their description (Close Find: the standard error report).
    void findNow();
    void newFind();
    void closeFind();
    // The found-set buttons; each builds the criteria from the panel again.
    void findStep(Step step);

    // Toolbar keys "Find", "First", "Pre", "Next", "Last": true when the key
    // is one of them (and has been run).
    bool runToolbarButton(const QString &key);

    void disableFindButtons();
    void enableFindButtons();
    void blankerOn();
    void blankerOff();

Q_SIGNALS:
    // The find-open flag of the main window; its resize handling leaves the
    // page's layout alone while it is set. Emitted before the height changes.
    void findOpenChanged(bool open);
    // imgfindhelp: help command 1, topic 25.
    void helpRequested(int command, int topic);

private:
    QString buildCriteria();
    void setFindCommandsEnabled(bool enabled);
    void setWindowHeight(int twips);
    void operatorLostFocus();
    // Runs a find through the controller; true when it ran to its end
    // (not when the user stayed on an incomplete record or cancelled the
    // search). Throws the engine's errors.
    bool runFind(Step step, const QString &criteria);

    DatabasePage *m_page;
    DatabaseController *m_database;
    Prompts &m_prompts;
    const ErrorReporter &m_errors;
    Controls m_controls;
    bool m_open = false;
};
