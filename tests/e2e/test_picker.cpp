// SPDX-License-Identifier: GPL-3.0-or-later
// The picker on a real X server with a real window manager: the user works in
// a separate target program, opens the picker, types, and Enter inserts the
// choice into that program, byte for byte, which has the focus again after.
#include "core/insert/inserttarget.h"
#include "databasefixture.h"
#include "gui/bar/buttonbar.h"
#include "gui/database/searchresultdelegate.h"
#include "gui/main/mainwindow.h"
#include "gui/main/textpage.h"
#include "gui/main/pagetextedit.h"
#include "gui/picker/pickerwindow.h"
#include "targetprocess.h"
#include "x11programrun.h"
#include "xdotool.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString snippetCode = QStringLiteral("Ünïcödé ﬁne €\r\n\tindented \"quoted\" 100% a_b\r\nlast line");
}

class TestPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void enterInsertsTheSnippetWhereTheUserWas();
    void pagesAreChosenByCaption();
    void escapeClosesAndGivesTheFocusBack();
    void pasteWithNobodyOwningTheClipboardIsHarmless();

private:
    // The user works in the target, then opens the picker (as the hotkey does).
    bool openFromTarget();
    void openPickerFromTarget();
    QString activeWindow() const { return Xdotool::run({"getactivewindow"}).value(0); }
    QStringList titles() const;

    QTemporaryDir m_dir;
    std::unique_ptr<TargetProcess> m_target;
    std::unique_ptr<X11ProgramRun> m_run;
    QPointer<PickerWindow> m_picker; // a new one at every opening
};

void TestPicker::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    QString sql = QStringLiteral("BEGIN; CREATE TABLE Code (ID INTEGER PRIMARY KEY, Function1 TEXT, Function2 TEXT, "
                                 "Function3 TEXT, Function4 TEXT, Location TEXT, ProgramCode TEXT);");
    sql += QStringLiteral("INSERT INTO Code (Function1, Function2, ProgramCode) VALUES ('Greeting', 'Mail', "
                          "'Kind regards');");
    sql += QStringLiteral("INSERT INTO Code (Function1, Function2, ProgramCode) VALUES ('Unicode sample', 'Tests', "
                          "'%1');")
               .arg(QString(snippetCode).replace(QLatin1Char('\''), QLatin1String("''")));
    sql += QStringLiteral("INSERT INTO Code (Function1, ProgramCode) VALUES ('Loop', 'for (;;) {}'); COMMIT;");
    QVERIFY(DatabaseFixture::execute(m_dir.filePath("kodalin.mdb"), sql));

    m_target = std::make_unique<TargetProcess>(QStringLiteral("Picker Target - editor"));
    QVERIFY(m_target->waitUntilShown());
    m_run = std::make_unique<X11ProgramRun>(m_dir.filePath("Kodalin.ini"), m_dir.path());
    QVERIFY(m_run->start());
    // The Set-Up page names another target: the picker goes where the user was.
    InsertTarget &target = m_run->program.target();
    target.useVB = true;
    target.useLastActive = false;
    m_run->program.mainWindow()->pageBox(4)->setPlainText(QStringLiteral("Fourth page\ntext"));
    m_run->program.buttonBar()->setPageCaption(4, QStringLiteral("Notes"));
}

void TestPicker::cleanupTestCase()
{
    m_run.reset();
    m_target.reset();
}

bool TestPicker::openFromTarget()
{
    openPickerFromTarget();
    return !QTest::currentTestFailed() && m_picker && m_picker->isVisible();
}

void TestPicker::openPickerFromTarget()
{
    const QString target = QString::number(m_target->id());
    Xdotool::run({"windowactivate", "--sync", target});
    QTRY_COMPARE(m_run->desktop.lastActiveWindow(), WindowId(m_target->id()));
    m_run->program.openPicker();
    m_picker = m_run->program.picker();
    QVERIFY(m_picker);
    QTRY_VERIFY(m_picker->isActiveWindow());
    QVERIFY(m_picker->searchBox()->hasFocus());
    // Still the target for the insertion: the picker is Kodalin's own.
    QCOMPARE(m_run->desktop.lastActiveWindow(), WindowId(m_target->id()));
}

QStringList TestPicker::titles() const
{
    QStringList list;
    if (!m_picker)
        return list;
    const QAbstractItemModel *model = m_picker->choiceList()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        list << model->index(row, 0).data().toString();
    return list;
}

void TestPicker::enterInsertsTheSnippetWhereTheUserWas()
{
    QVERIFY(openFromTarget());
    // Everything is listed at first: the pages, then the snippets.
    QCOMPARE(titles().size(), 6 + 3);
    // Typed on the real keyboard: the picker has the focus.
    Xdotool::run({"type", "--delay", "30", "unicode"});
    QTRY_COMPARE(titles(), QStringList{"Unicode sample"});
    QCOMPARE(m_picker->findChild<QLabel *>("lblPickCount")->text(), QStringLiteral("0 pages, 1 snippet"));
    const qint64 before = m_target->receivedSize();
    Xdotool::run({"key", "Return"});
    QTRY_VERIFY2(m_target->receivedSize() > before, qPrintable(m_run->prompts.texts().join('\n')));
    // As the DataBase page's "Insert Code" inserts it: line feeds.
    QCOMPARE(m_target->receivedFrom(before),
             QStringLiteral("Ünïcödé ﬁne €\n\tindented \"quoted\" 100% a_b\nlast line").toUtf8());
    QVERIFY(!m_picker || !m_picker->isVisible());
    QTRY_COMPARE(activeWindow(), QString::number(m_target->id()));
    QVERIFY2(m_run->prompts.shown().isEmpty(), qPrintable(m_run->prompts.texts().join('\n')));
}

void TestPicker::pagesAreChosenByCaption()
{
    QVERIFY(openFromTarget());
    Xdotool::run({"type", "--delay", "30", "oo"});
    // The page by its caption, the snippet by its code.
    QTRY_COMPARE(titles(), (QStringList{"Loop"}));
    Xdotool::run({"key", "BackSpace", "BackSpace"});
    Xdotool::run({"type", "--delay", "30", "note"});
    QTRY_COMPARE(titles(), (QStringList{"Notes"}));
    const qint64 before = m_target->receivedSize();
    Xdotool::run({"key", "Return"});
    QTRY_VERIFY(m_target->receivedSize() > before);
    QCOMPARE(m_target->receivedFrom(before), QByteArray("Fourth page\ntext"));
    QTRY_COMPARE(activeWindow(), QString::number(m_target->id()));
}

void TestPicker::escapeClosesAndGivesTheFocusBack()
{
    QVERIFY(openFromTarget());
    const qint64 before = m_target->receivedSize();
    Xdotool::run({"type", "--delay", "30", "loop"});
    QTRY_COMPARE(titles(), (QStringList{"Loop"}));
    Xdotool::run({"key", "Escape"});
    QTRY_VERIFY(!m_picker || !m_picker->isVisible());
    QTRY_COMPARE(activeWindow(), QString::number(m_target->id()));
    QTest::qWait(200);
    QCOMPARE(m_target->receivedSize(), before);
}

void TestPicker::pasteWithNobodyOwningTheClipboardIsHarmless()
{
    // Qt 6.4's text controls crash on a paste while nobody owns the
    // clipboard; the picker's box survives it.
    QGuiApplication::clipboard()->clear();
    QVERIFY(openFromTarget());
    Xdotool::run({"key", "ctrl+v"});
    Xdotool::run({"type", "--delay", "30", "greet"});
    QTRY_COMPARE(titles(), (QStringList{"Greeting"}));
    QCOMPARE(m_picker->searchBox()->text(), QStringLiteral("greet"));
    Xdotool::run({"key", "Escape"});
    QTRY_VERIFY(!m_picker || !m_picker->isVisible());
}

QTEST_MAIN(TestPicker)
#include "test_picker.moc"
