// SPDX-License-Identifier: GPL-3.0-or-later
// Every editing command of the main window, from its menus, its pop-up menu
// and its toolbar, on each kind of page: the right box acts, or nothing
// happens.
#include "controls.h"
#include "programrun.h"
#include "gui/database/databasepage.h"
#include "gui/help/helpviewer.h"
#include "gui/main/mainmenus.h"
#include "gui/main/maintoolbar.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/textpage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class TestDispatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void editingCommands_data();
    void editingCommands();
    void otherCommands();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramRun> m_run;
};

void TestDispatch::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_run = std::make_unique<ProgramRun>(m_dir->filePath("Kodalin.ini"), m_dir->path());
    m_run->desktop.windows = {"Project1 - Microsoft Visual Basic [Design]"};
    QVERIFY(m_run->start());
}

void TestDispatch::cleanup()
{
    m_run.reset();
}

void TestDispatch::editingCommands_data()
{
    QTest::addColumn<QString>("command"); // a menu entry, or "toolbar:" and a key
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("effect");

    // What each command does to a box holding "text" with all of it selected.
    const QList<QPair<QStringList, QString>> commands = {
        {{"mnueditcopy", "mnupopcopy", "toolbar:Copy"}, "clipboard=text"},
        {{"mnueditselall", "mnupopselall", "toolbar:SelAll"}, "clipboard=text"},
        {{"mnueditcut", "mnupopcut", "toolbar:Cut"}, "box=|clipboard=text"},
        {{"mnueditpaste", "mnupoppaste", "toolbar:Paste"}, "box=before"},
        {{"mnueditundo", "mnupopundo", "toolbar:Undo"}, "prompt=Unable to Undo."},
        {{"mnufileprint", "mnupopprint", "toolbar:Print"}, "print dialog"},
        {{"mnueditauto", "mnupopinsert"}, "inserted=text"},
    };
    for (const auto &[names, effect] : commands)
        for (const QString &name : names)
            for (int page : {4, 7, 8, 9}) {
                // The text group of the toolbar is hidden on the DataBase page.
                if (page == 9 && name.startsWith("toolbar:") && name != "toolbar:Print")
                    continue;
                const bool hasBox = page == 4 || page == 9;
                QTest::addRow("%s on page %d", qPrintable(name), page) << name << page << (hasBox ? effect : "nothing");
            }
}

void TestDispatch::editingCommands()
{
    QFETCH(QString, command);
    QFETCH(int, page);
    QFETCH(QString, effect);
    MainWindow *window = m_run->program.mainWindow();
    PageTextEdit *code = control<PageTextEdit>(window->databasePageWidget(), "RichTextBox8");
    PageTextEdit *box = page == 9 ? code : window->pageBox(4);
    PageTextEdit *other = page == 9 ? window->pageBox(4) : code;
    box->setPlainText("text");
    box->selectAll();
    other->setPlainText("other");
    window->selectTab(page);
    QApplication::clipboard()->setText("before");
    m_run->prompts.clear();
    m_run->desktop.received.clear();

    if (command.startsWith("toolbar:"))
        window->toolbar()->buttonByKey(command.mid(8))->trigger();
    else
        window->menus()->action(command)->trigger();

    QStringList happened;
    if (QApplication::clipboard()->text() != "before")
        happened << "clipboard=" + QApplication::clipboard()->text();
    if (box->toPlainText() != "text")
        happened.prepend("box=" + box->toPlainText());
    if (!m_run->prompts.shown().isEmpty())
        happened << "prompt=" + m_run->prompts.texts().join(',');
    if (!m_run->dialogs.printSelectionOffered.isEmpty())
        happened << "print dialog";
    if (!m_run->desktop.received.isEmpty())
        happened << "inserted=" + m_run->desktop.received.first().section(": ", 1);
    QCOMPARE(other->toPlainText(), QStringLiteral("other")); // never the other box
    QCOMPARE(happened.isEmpty() ? QStringLiteral("nothing") : happened.join('|'), effect);
}

void TestDispatch::otherCommands()
{
    MainWindow *window = m_run->program.mainWindow();
    window->show();
    // Close hides the window; the program goes on.
    window->toolbar()->buttonByKey("Misc201")->trigger();
    QVERIFY(!window->isVisible());
    window->show();
    window->menus()->action("mnufileclose")->trigger();
    QVERIFY(!window->isVisible());
    QCOMPARE(m_run->terminator.count(), 0);

    // Help: contents from the menu, the toolbar (on the DataBase page) and F1.
    window->menus()->action("mnucontents")->trigger();
    QVERIFY(m_run->program.helpViewer()->isVisible());
    m_run->program.helpViewer()->hide();
    window->selectTab(9);
    window->toolbar()->buttonByKey("Help")->trigger();
    QVERIFY(m_run->program.helpViewer()->isVisible());
    // The DataBase page's help icons open their topics; a topic that does
    // not exist would be reported.
    m_run->program.helpViewer()->hide();
    control<QToolButton>(window->databasePageWidget(), "imgdbhelp")->click();
    QVERIFY(m_run->program.helpViewer()->isVisible());
    control<QToolButton>(window->databasePageWidget(), "Image3")->click();
    QVERIFY(m_run->prompts.shown().isEmpty());

    // The save entries run their saves.
    window->pageBox(2)->setPlainText("changed");
    window->toolbar()->buttonByKey("Note12")->trigger();
    QVERIFY(QFile(m_dir->filePath("Tab2.txt")).size() > 0);
    QCOMPARE(m_run->program.tracker().textChanged(), 0);

    // The shortcuts of the menus.
    const QList<QPair<const char *, QString>> shortcuts = {
        {"mnuopen", "Ctrl+Shift+F2"}, {"mnusavetabs", "Ctrl+S"}, {"mnufilesave", "Ctrl+T"}, {"mnuSaveBoth", "Ctrl+B"},
        {"mnufileprint", "Ctrl+P"},   {"mnufileclose", "Ctrl+W"}, {"mnueditundo", "Ctrl+Z"}, {"mnueditcut", "Ctrl+X"},
        {"mnueditcopy", "Ctrl+C"},    {"mnueditpaste", "Ctrl+V"}, {"mnueditselall", "Ctrl+A"}, {"mnueditauto", "Ctrl+M"},
        {"mnucontents", "F1"},        {"mnuindex", "F2"},         {"mnuabout", "F3"},          {"mnuorvanehomeweb", "F4"},
        {"mnufaq", "Shift+F1"}};
    for (const auto &[name, keys] : shortcuts)
        QCOMPARE(window->menus()->action(name)->shortcut(), QKeySequence(keys));

    // Ctrl+M on a text page reaches the insertion.
    window->selectTab(3);
    window->pageBox(3)->setPlainText("by shortcut");
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(m_run->desktop.received.value(0).section(": ", 1), QStringLiteral("by shortcut"));
}

QTEST_MAIN(TestDispatch)
#include "test_dispatch.moc"
