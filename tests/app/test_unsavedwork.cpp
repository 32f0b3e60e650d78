// SPDX-License-Identifier: GPL-3.0-or-later
// What the user typed survives the ways the program can end: the exit
// questions, a crash (recovery copies offered at the next start), the end of
// the desktop session and a termination signal.
#include "controls.h"
#include "core/pages/pagerecovery.h"
#include "gui/bar/buttonbar.h"
#include "platform/rtf/rtfreader.h"
#include "programrun.h"
#include "gui/main/mainstatusbar.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/setuppage.h"
#include "gui/main/textpage.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using Answer = Prompts::Answer;
Q_DECLARE_METATYPE(QList<Prompts::Answer>)

namespace {
struct Run : ProgramRun
{
    using ProgramRun::ProgramRun;
    PageTextEdit *page(int n) { return program.mainWindow()->pageBox(n); }
    void type(int n, const QString &text)
    {
        QTextCursor cursor(page(n)->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestUnsavedWork : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cancelAtAnyQuestionKeepsEverything_data();
    void cancelAtAnyQuestionKeepsEverything();
    void recoveryCopyFollowsTheEdits();
    void recoveryIsOfferedAtTheNextStart_data();
    void recoveryIsOfferedAtTheNextStart();
    void droppingTheTextDropsItsCopies();
    void sessionEnd_data();
    void sessionEnd();
    void terminationSignalKeepsTheEdits();
    void pointerOverAPageLeavesTheFocus();

private:
    QString settings() const { return m_config->filePath("Kodalin.ini"); }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestUnsavedWork::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<QTemporaryDir>();
}

void TestUnsavedWork::cancelAtAnyQuestionKeepsEverything_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("questions");
    for (const char *route : {"exit", "close"}) {
        // No is the default button: Enter on the settings question.
        QTest::addRow("%s, Enter on settings, Cancel on text", route)
            << route << QList<Answer>{Answer::No, Answer::Cancel} << 2;
        QTest::addRow("%s, Cancel on settings", route) << route << QList<Answer>{Answer::Cancel} << 1;
    }
}

void TestUnsavedWork::cancelAtAnyQuestionKeepsEverything()
{
    QFETCH(QString, route);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, questions);
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    const QByteArray saved = contents(path("Tab1.txt"));
    run.type(1, "typed, not saved");
    control<QRadioButton>(run.program.mainWindow()->setupPageWidget(), "optnottop")->setChecked(true);
    run.prompts.setAutoAcknowledge(false);
    for (Answer answer : answers)
        run.prompts.answer(answer);

    if (route == "exit")
        run.program.buttonBar()->action("mnuFileExit")->trigger();
    else
        QVERIFY(!run.program.buttonBar()->close());

    QCOMPARE(run.prompts.shown().size(), questions);
    QVERIFY(run.prompts.allAnswersUsed());
    QCOMPARE(run.terminator.count(), 0);
    QVERIFY(run.program.buttonBar()->isVisible());
    QCOMPARE(run.page(1)->toPlainText(), QStringLiteral("typed, not saved"));
    QVERIFY(run.program.tracker().pageModified(1));
    QVERIFY(run.program.tracker().textChanged() > 0);
    QVERIFY(run.program.tracker().settingsChanged() > 0);
    QCOMPARE(contents(path("Tab1.txt")), saved);

    // Asked again, the user saves both and the program ends.
    run.prompts.setAutoAcknowledge(true);
    run.prompts.answer(Answer::Yes);
    run.prompts.answer(Answer::Yes);
    run.program.buttonBar()->action("mnuFileExit")->trigger();
    QCOMPARE(run.terminator.count(), 1);
    QCOMPARE(RtfReader::toPlainText(contents(path("Tab1.txt"))), QStringLiteral("typed, not saved"));
}

void TestUnsavedWork::recoveryCopyFollowsTheEdits()
{
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    const QByteArray saved = contents(path("Tab2.txt"));
    const QString copy = path("Tab2.txt.recovery");
    run.type(2, "first words");
    // Written a moment after the typing stops, beside the page file.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 10000);
    QCOMPARE(RtfReader::toPlainText(contents(copy)), QStringLiteral("first words"));
    QCOMPARE(contents(path("Tab2.txt")), saved);
    run.type(2, " and more");
    QTRY_COMPARE_WITH_TIMEOUT(RtfReader::toPlainText(contents(copy)), QStringLiteral("first words and more"), 10000);

    run.program.saveCommands().saveText();
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(RtfReader::toPlainText(contents(path("Tab2.txt"))), QStringLiteral("first words and more"));
}

void TestUnsavedWork::recoveryIsOfferedAtTheNextStart_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
}

void TestUnsavedWork::recoveryIsOfferedAtTheNextStart()
{
    QFETCH(bool, restore);
    {
        Run first(settings(), m_dir->path());
        QVERIFY(first.start());
        first.page(3)->setPlainText("saved line");
        first.program.saveCommands().saveText();
        first.type(3, "\nline typed before the crash");
        first.program.keepUnsavedWork();
        // The run ends here without any exit sequence, as in a crash.
    }
    const QByteArray saved = contents(path("Tab3.txt"));
    QVERIFY(QFile::exists(path("Tab3.txt.recovery")));

    Run run(settings(), m_dir->path());
    run.prompts.answer(restore ? Answer::Yes : Answer::No);
    QVERIFY(run.start());
    QCOMPARE(run.prompts.shown().size(), 1);
    const Prompts::Message &question = run.prompts.shown().first();
    QCOMPARE(question.title, QStringLiteral("Recover Unsaved Text"));
    QCOMPARE(question.buttons, Prompts::Buttons::YesNo);
    QVERIFY(question.text.startsWith("Page 3 (\"Tab 3\") has changes that were not saved"));
    // It shows what would be restored.
    QVERIFY(question.text.contains("saved line\r\nline typed before the crash"));

    // The page file is untouched either way.
    QCOMPARE(contents(path("Tab3.txt")), saved);
    if (restore) {
        QCOMPARE(run.page(3)->toPlainText(), QStringLiteral("saved line\nline typed before the crash"));
        QVERIFY(run.program.tracker().pageModified(3));
        QCOMPARE(run.program.mainWindow()->statusPanels()->panelText(1), QStringLiteral("Need to save: Text"));
        QVERIFY(QFile::exists(path("Tab3.txt.recovery")));
    } else {
        QCOMPARE(run.page(3)->toPlainText(), QStringLiteral("saved line"));
        QCOMPARE(run.program.tracker().textChanged(), 0);
        QVERIFY(!QFile::exists(path("Tab3.txt.recovery")));
    }
}

void TestUnsavedWork::droppingTheTextDropsItsCopies()
{
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    run.type(4, "not wanted");
    run.program.keepUnsavedWork();
    QVERIFY(QFile::exists(path("Tab4.txt.recovery")));
    run.prompts.setAutoAcknowledge(false);
    run.prompts.answer(Answer::No);
    run.program.buttonBar()->action("mnuFileExit")->trigger();
    QCOMPARE(run.terminator.count(), 1);
    QVERIFY(!QFile::exists(path("Tab4.txt.recovery")));
    QCOMPARE(RtfReader::toPlainText(contents(path("Tab4.txt"))), QString());
}

void TestUnsavedWork::sessionEnd_data()
{
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("mayEnd");
    QTest::addColumn<bool>("copyKept");
    QTest::addColumn<bool>("pageSaved");
    QTest::newRow("no interaction: kept as a copy") << false << QList<Answer>{} << true << true << false;
    QTest::newRow("asked, saved") << true << QList<Answer>{Answer::Yes} << true << false << true;
    QTest::newRow("asked, cancelled") << true << QList<Answer>{Answer::Cancel} << false << false << false;
}

void TestUnsavedWork::sessionEnd()
{
    QFETCH(bool, mayAsk);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, mayEnd);
    QFETCH(bool, copyKept);
    QFETCH(bool, pageSaved);
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    run.type(6, "typed as the session ends");
    for (Answer answer : answers)
        run.prompts.answer(answer);

    QCOMPARE(run.program.commitSession(mayAsk), mayEnd);
    QVERIFY(run.prompts.allAnswersUsed());
    // The session ends the process itself, never the program.
    QCOMPARE(run.terminator.count(), 0);
    QCOMPARE(QFile::exists(path("Tab6.txt.recovery")), copyKept);
    QCOMPARE(RtfReader::toPlainText(contents(path("Tab6.txt"))),
             pageSaved ? QStringLiteral("typed as the session ends") : QString());
    QCOMPARE(run.page(6)->toPlainText(), QStringLiteral("typed as the session ends"));
}

void TestUnsavedWork::terminationSignalKeepsTheEdits()
{
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    run.type(5, "typed before SIGTERM");
    run.program.endOnSignal(15);
    QCOMPARE(run.terminator.count(), 1);
    QCOMPARE(RtfReader::toPlainText(contents(path("Tab5.txt.recovery"))), QStringLiteral("typed before SIGTERM"));
    QCOMPARE(RtfReader::toPlainText(contents(path("Tab5.txt"))), QString());
}

void TestUnsavedWork::pointerOverAPageLeavesTheFocus()
{
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    MainWindow *window = run.program.mainWindow();
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QLineEdit *toolTip = window->textPage(1)->toolTipBox();
    toolTip->setFocus();
    QTRY_VERIFY(toolTip->hasFocus());

    QWidget *viewport = run.page(1)->viewport();
    QTest::mouseMove(viewport, viewport->rect().center());
    QTest::mouseMove(viewport, viewport->rect().center() + QPoint(5, 5));
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    QVERIFY(toolTip->hasFocus());
    QVERIFY(toolTip->text().endsWith("abc"));
    QCOMPARE(run.page(1)->toPlainText(), QString());
    QVERIFY(!run.program.tracker().pageModified(1));
}

QTEST_MAIN(TestUnsavedWork)
#include "test_unsavedwork.moc"
