// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard: a deliberate Tab order on every page,
// Enter moving on in the single-line boxes, Tab typing a tab in a page and
// Ctrl+Tab leaving it, names for the controls without a caption, and the
// editing keys doing what the Edit menu does.
#include "controls.h"
#include "programrun.h"
#include "gui/bar/buttonbar.h"
#include "gui/database/maintenancedialog.h"
#include "gui/help/aboutbox.h"
#include "gui/help/browserwindow.h"
#include "gui/help/helpviewer.h"
#include "gui/main/mainwindow.h"
#include "gui/main/maintoolbar.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/textpage.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

namespace {
bool hasBuddyLabel(QWidget *widget, QWidget *window)
{
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels)
        if (label->buddy() == widget && !label->text().isEmpty())
            return true;
    return false;
}

// Controls a screen reader cannot name from a caption of their own.
QStringList unnamed(QWidget *window)
{
    QStringList found;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->window() != window || !widget->isVisible())
            continue;
        const QString name = widget->objectName();
        bool needsName = false;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            needsName = button->text().isEmpty();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            needsName = label->hasScaledContents();
        else if (qobject_cast<QLineEdit *>(widget))
            needsName = !qobject_cast<QComboBox *>(widget->parentWidget());
        else
            needsName = qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractScrollArea *>(widget);
        // Qt's own parts of a control (scroll buttons, the toolbar's
        // extension) are named by Qt.
        if (!needsName || name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (widget->accessibleName().isEmpty() && !hasBuddyLabel(widget, window))
            found << name;
    }
    return found;
}
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void accessibleNames_data();
    void accessibleNames();
    void tabOrder_data();
    void tabOrder();
    void dialogTabOrder_data();
    void dialogTabOrder();
    void enterMovesOn_data();
    void enterMovesOn();
    void tabStaysInAPage();
    void undoIsTheSameByKeyMenuAndToolbar();
    void colourIsKeptInThePageFile();

private:
    MainWindow *showMain(int page);
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramRun> m_run;
};

void TestKeyboard::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_run = std::make_unique<ProgramRun>(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(m_run->start());
}

void TestKeyboard::cleanup()
{
    m_run.reset();
}

MainWindow *TestKeyboard::showMain(int page)
{
    m_run->program.goSetup();
    MainWindow *window = m_run->program.mainWindow();
    window->selectTab(page);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
    return window;
}

void TestKeyboard::accessibleNames_data()
{
    QTest::addColumn<QString>("which");
    for (const char *which : {"page 1", "page 2", "page 7", "page 8", "page 9", "set-up box", "pick lists", "find",
                              "bar", "about", "maintenance", "help", "browser"})
        QTest::newRow(which) << which;
}

void TestKeyboard::accessibleNames()
{
    QFETCH(QString, which);
    std::unique_ptr<QWidget> own;
    QWidget *window = nullptr;
    if (which.startsWith("page ")) {
        window = showMain(which.mid(5).toInt());
    } else if (which == "set-up box") {
        window = showMain(7);
        control<QPushButton>(window, "cmdopenset")->click();
    } else if (which == "pick lists") {
        window = showMain(9);
        control<QPushButton>(window, "Command3")->click();
    } else if (which == "find") {
        window = showMain(9);
        control<QAction>(window, "mnuDataFind")->trigger();
    } else if (which == "bar") {
        window = m_run->program.buttonBar();
    } else if (which == "about") {
        auto about = std::make_unique<AboutBox>(m_run->program.state().versionText, m_run->prompts);
        about->prepareForMenu();
        own = std::move(about);
    } else if (which == "maintenance") {
        own = std::make_unique<MaintenanceDialog>("12/12/2026", [] {});
    } else if (which == "help") {
        own = std::make_unique<HelpViewer>();
    } else {
        own = std::make_unique<BrowserWindow>();
    }
    if (own)
        window = own.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList missing = unnamed(window);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

namespace {
// Along the focus chain from each listed control, the next of the listed
// ones is the one listed after it (controls in between may take the focus
// too, as long as none of the list is skipped or comes early).
void checkOrder(QWidget *window, const QStringList &order)
{
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *from = control<QWidget>(window, order.at(i));
        QWidget *next = from->nextInFocusChain();
        while (next != from && !order.contains(next->objectName()))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), order.at(i + 1));
    }
}
} // namespace

void TestKeyboard::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("page 1") << 1 << QString()
                            << QStringList{"txttab1name", "txttab1tool", "cmdfont1",   "cmdcolour1", "cmdindent1",
                                           "chkEventON",  "txtEvent",    "txtStartCount", "cmdEventReset",
                                           "RichTextBox1"};
    QTest::newRow("page 2") << 2 << QString()
                            << QStringList{"txttab2name", "txttab2tool", "cmdfonts2",  "cmdcolour2", "cmdindent2",
                                           "chkEventTwo", "txtLineOne",  "txtLineTwo", "txtLineAuto",
                                           "txtAutoTrailer", "RichTextBox2"};
    QTest::newRow("page 5") << 5 << QString()
                            << QStringList{"txttab5name", "txttab5tool", "cmdfont5", "cmdcolour5", "cmdindent5",
                                           "RichTextBox5"};
    QTest::newRow("set-up") << 7 << QString()
                            << QStringList{"cmbOtherProgName", "cmdopenset", "chkBackupReminder", "chkStartAtLogin",
                                           "txtopenprog", "cmdopen"};
    QTest::newRow("set-up box") << 7 << "set-up box"
                                << QStringList{"txtOtherPrg1", "txtOtherText1", "cmbOtherKeys1", "txtOtherPrg2",
                                               "txtOtherText6", "cmbOtherKeys6", "cmdsaveotherprog", "cmdcloseset"};
    QTest::newRow("database") << 9 << QString()
                              << QStringList{"txtfun1", "cmb1db", "txtfun2", "cmb2db", "txtfun3", "txt1db",
                                             "txtfun4", "txt2db", "Data1First", "Data1Last", "txtlocationdb",
                                             "cmdinsertdb", "cmdgodb", "cmdopendb", "cmdfontdb", "cmdcolourdb",
                                             "cmdindentdb", "Command3", "imgdbhelp", "RichTextBox8"};
    QTest::newRow("find") << 9 << "find"
                          << QStringList{"cmboper", "txtfind", "cmdFindNow", "cmdNewFind", "cmdCanFind",
                                         "imgfindhelp"};
    QTest::newRow("pick lists") << 9 << "pick lists"
                                << QStringList{"txtlist11", "txtlist12", "txtlist115", "txtlist21", "txtlist215",
                                               "cmdsavclose", "Image3"};
}

void TestKeyboard::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QString, state);
    QFETCH(QStringList, order);
    MainWindow *window = showMain(page);
    if (state == "set-up box")
        control<QPushButton>(window, "cmdopenset")->click();
    else if (state == "find")
        control<QAction>(window, "mnuDataFind")->trigger();
    else if (state == "pick lists")
        control<QPushButton>(window, "Command3")->click();
    checkOrder(window, order);
}

void TestKeyboard::dialogTabOrder_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("maintenance") << "maintenance" << QStringList{"cmd1", "cmd2", "cmd3", "cmd4", "cmd5"};
    QTest::newRow("about") << "about" << QStringList{"cmdOK", "cmdSysInfo"};
    QTest::newRow("help") << "help" << QStringList{"txtHelpSearch", "lstHelpTopics", "brwHelp"};
    QTest::newRow("browser") << "browser" << QStringList{"cboAddress", "brwWebBrowser"};
}

void TestKeyboard::dialogTabOrder()
{
    QFETCH(QString, which);
    QFETCH(QStringList, order);
    std::unique_ptr<QWidget> window;
    if (which == "maintenance")
        window = std::make_unique<MaintenanceDialog>("12/12/2026", [] {});
    else if (which == "about")
        window = std::make_unique<AboutBox>(m_run->program.state().versionText, m_run->prompts);
    else if (which == "help")
        window = std::make_unique<HelpViewer>();
    else
        window = std::make_unique<BrowserWindow>();
    checkOrder(window.get(), order);
}

void TestKeyboard::enterMovesOn_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::newRow("page caption") << 2 << "txttab2name";
    QTest::newRow("page tooltip") << 2 << "txttab2tool";
    QTest::newRow("event line") << 2 << "txtLineOne";
    QTest::newRow("program name") << 7 << "cmbOtherProgName";
    QTest::newRow("program to start") << 7 << "txtopenprog";
    QTest::newRow("set-up box") << 7 << "txtOtherPrg1";
    QTest::newRow("field caption") << 9 << "txtfun1";
    QTest::newRow("field 3") << 9 << "txt1db";
    QTest::newRow("pick list") << 9 << "txtlist11";
}

void TestKeyboard::enterMovesOn()
{
    QFETCH(int, page);
    QFETCH(QString, box);
    MainWindow *window = showMain(page);
    if (box == "cmbOtherProgName")
        control<QRadioButton>(window, "optOtherProg")->setChecked(true);
    else if (box == "txtOtherPrg1")
        control<QPushButton>(window, "cmdopenset")->click();
    else if (box == "txtlist11")
        control<QPushButton>(window, "Command3")->click();
    QWidget *widget = control<QWidget>(window, box);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    QLineEdit *edit = qobject_cast<QLineEdit *>(widget);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        edit = combo->lineEdit();
    const QString before = edit->text();
    QTest::keyClick(widget, Qt::Key_Return);
    QTRY_VERIFY(!widget->hasFocus());
    QCOMPARE(edit->text(), before);
}

void TestKeyboard::tabStaysInAPage()
{
    MainWindow *window = showMain(3);
    PageTextEdit *box = window->textPage(3)->textBox();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->toPlainText(), QStringLiteral("\t"));
    QVERIFY(box->hasFocus());
    // Ctrl+Tab leaves the page's text without typing; Ctrl+Shift+Tab goes
    // back to the control before it.
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->toPlainText(), QStringLiteral("\t"));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(window, "cmdindent3"));
}

void TestKeyboard::undoIsTheSameByKeyMenuAndToolbar()
{
    MainWindow *window = showMain(3);
    PageTextEdit *box = window->textPage(3)->textBox();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, "one two");
    // Nothing cut yet: the keys say what the menu says.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_run->prompts.texts(), QStringList{"Unable to Undo."});
    QCOMPARE(box->toPlainText(), QStringLiteral("one two"));

    // Cut by key takes the undo copy, as cut by menu does.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(4);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QStringLiteral("one "));
    QTest::keyClicks(box, "three");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QStringLiteral("one two"));

    // Undo again, from the menu and from the toolbar: the same copy.
    QTest::keyClicks(box, " four");
    control<QAction>(window, "mnueditundo")->trigger();
    QCOMPARE(box->toPlainText(), QStringLiteral("one two"));
    QTest::keyClicks(box, " five");
    window->toolbar()->buttonByKey("Undo")->trigger();
    QCOMPARE(box->toPlainText(), QStringLiteral("one two"));
    // Redo is not a step of its own.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box->toPlainText(), QStringLiteral("one two"));
    QCOMPARE(m_run->prompts.texts().size(), 1);
}

void TestKeyboard::colourIsKeptInThePageFile()
{
    MainWindow *window = showMain(4);
    PageTextEdit *box = window->textPage(4)->textBox();
    box->setPlainText("red words");
    box->selectAll();
    m_run->dialogs.colors.push_back(QColor(200, 10, 20));
    control<QPushButton>(window, "cmdcolour4")->click();
    QCOMPARE(m_run->dialogs.colorPresets.size(), 1);
    QTextCursor cursor(box->document());
    cursor.setPosition(3);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(200, 10, 20));

    // Cancel changes nothing.
    box->selectAll();
    control<QPushButton>(window, "cmdcolour4")->click();
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(200, 10, 20));

    m_run->program.saveCommands().saveText();
    QFile file(QDir(m_dir->path()).filePath("Tab4.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    QVERIFY2(rtf.contains("\\red200\\green10\\blue20"), rtf.constData());
    QVERIFY(rtf.contains("\\cf1"));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
