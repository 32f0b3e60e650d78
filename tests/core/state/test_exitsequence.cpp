// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/appstate.h"
#include "core/state/changetracker.h"
#include "core/state/exitsequence.h"
#include "fakesaver.h"
#include "recordingterminator.h"
#include "scriptedprompts.h"

#include <QTest>

using Answer = Prompts::Answer;
Q_DECLARE_METATYPE(QList<Prompts::Answer>)

class TestExitSequence : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questions_data();
    void questions();
    void sequences_data();
    void sequences();
};

void TestExitSequence::questions_data()
{
    QTest::addColumn<bool>("settings");
    QTest::addColumn<QString>("text");
    QTest::newRow("settings") << true
                              << "Your settings have been changed.\r\n\r\nDo you want to save the settings?";
    QTest::newRow("text") << false
                          << "You have made changes to your text files.\r\n\r\nDo you want to save the changes?";
}

void TestExitSequence::questions()
{
    QFETCH(bool, settings);
    QFETCH(QString, text);
    AppState state;
    ChangeTracker tracker(state);
    ScriptedPrompts prompts;
    RecordingTerminator terminator;
    FakeSaver saver;
    ExitSequence exit(tracker, prompts, terminator, saver);
    prompts.answer(Answer::Cancel);
    if (settings)
        exit.noExitSaveSettings();
    else
        exit.noExitSaveText();
    QCOMPARE(prompts.shown().size(), 1);
    const auto &box = prompts.shown().first();
    QCOMPARE(box.icon, Prompts::Icon::Question);
    QCOMPARE(box.buttons, Prompts::Buttons::YesNoCancel);
    QCOMPARE(box.defaultButton, 2);
    QCOMPARE(box.title, QStringLiteral("Kodalin"));
    QCOMPARE(box.text, text);
}

void TestExitSequence::sequences_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("settings");
    QTest::addColumn<int>("text");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("failingSave");
    QTest::addColumn<QStringList>("asked"); // "S" settings question, "T" text question
    QTest::addColumn<QStringList>("saves");
    QTest::addColumn<bool>("ended");

    using L = QList<Answer>;
    using S = QStringList;
    QTest::newRow("exit, nothing unsaved closes the bar") << "exit" << 0 << 0 << L{} << false << S{} << S{} << false;
    QTest::newRow("exit, settings, Yes saves and keeps running")
        << "exit" << 1 << 0 << L{Answer::Yes} << false << S{"S"} << S{"settings"} << false;
    QTest::newRow("exit, settings, No ends at once") << "exit" << 1 << 0 << L{Answer::No} << false << S{"S"} << S{} << true;
    // No (the default, what Enter picks) about the settings still asks about the text.
    QTest::newRow("exit, both, No then the text question")
        << "exit" << 2 << 5 << L{Answer::No, Answer::Yes} << false << S{"S", "T"} << S{"text"} << true;
    QTest::newRow("exit, both, Yes then Yes saves both and ends")
        << "exit" << 1 << 1 << L{Answer::Yes, Answer::Yes} << false << S{"S", "T"} << S{"settings", "text"} << true;
    QTest::newRow("exit, both, Cancel keeps running without the text question")
        << "exit" << 1 << 1 << L{Answer::Cancel} << false << S{"S"} << S{} << false;
    QTest::newRow("exit, both, No then Cancel keeps running")
        << "exit" << 1 << 1 << L{Answer::No, Answer::Cancel} << false << S{"S", "T"} << S{} << false;
    QTest::newRow("exit, text, No ends") << "exit" << 0 << 1 << L{Answer::No} << false << S{"T"} << S{} << true;
    QTest::newRow("exit, text, Cancel keeps running") << "exit" << 0 << 1 << L{Answer::Cancel} << false << S{"T"} << S{}
                                                      << false;
    QTest::newRow("close, nothing unsaved ends") << "close" << 0 << 0 << L{} << false << S{} << S{} << true;
    QTest::newRow("close, settings, Yes saves and ends")
        << "close" << 1 << 0 << L{Answer::Yes} << false << S{"S"} << S{"settings"} << true;
    QTest::newRow("close, settings, Cancel keeps running")
        << "close" << 1 << 0 << L{Answer::Cancel} << false << S{"S"} << S{} << false;
    QTest::newRow("close, both, Yes and Yes") << "close" << 1 << 1 << L{Answer::Yes, Answer::Yes} << false << S{"S", "T"}
                                              << S{"settings", "text"} << true;
    QTest::newRow("close, both, No and No ends unsaved")
        << "close" << 1 << 1 << L{Answer::No, Answer::No} << false << S{"S", "T"} << S{} << true;
    QTest::newRow("close, both, Yes then Cancel keeps running")
        << "close" << 1 << 1 << L{Answer::Yes, Answer::Cancel} << false << S{"S", "T"} << S{"settings"} << false;
    QTest::newRow("close, text save fails: keeps running")
        << "close" << 0 << 1 << L{Answer::Yes} << true << S{"T"} << S{"text"} << false;
    QTest::newRow("close, settings save fails: keeps running")
        << "close" << 1 << 0 << L{Answer::Yes} << true << S{"S"} << S{"settings"} << false;
    QTest::newRow("exit, text save fails: keeps running")
        << "exit" << 0 << 1 << L{Answer::Yes} << true << S{"T"} << S{"text"} << false;
    QTest::newRow("session end, both, No and No: may end, process left alone")
        << "session" << 1 << 1 << L{Answer::No, Answer::No} << false << S{"S", "T"} << S{} << true;
    QTest::newRow("session end, text, Cancel: the end is cancelled")
        << "session" << 0 << 1 << L{Answer::Cancel} << false << S{"T"} << S{} << false;
}

void TestExitSequence::sequences()
{
    QFETCH(QString, command);
    QFETCH(int, settings);
    QFETCH(int, text);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, failingSave);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, saves);
    QFETCH(bool, ended);

    AppState state;
    ChangeTracker tracker(state);
    tracker.setSettingsChanged(settings);
    tracker.setTextChanged(text);
    ScriptedPrompts prompts;
    for (Answer a : answers)
        prompts.answer(a);
    RecordingTerminator terminator;
    FakeSaver saver;
    saver.settingsSucceed = saver.textSucceeds = !failingSave;
    ExitSequence exit(tracker, prompts, terminator, saver);

    if (command == "exit") {
        const bool closeBar = exit.exitCommand();
        QCOMPARE(closeBar, settings == 0 && text == 0);
    } else if (command == "session") {
        QCOMPARE(exit.askBeforeSessionEnd(), ended);
    } else {
        const auto outcome = exit.closeSequence();
        QCOMPARE(outcome == ExitSequence::Outcome::Ended, ended);
    }

    QStringList seen;
    for (const auto &box : prompts.shown())
        seen << (box.text.startsWith("Your settings") ? "S" : "T");
    QCOMPARE(seen, asked);
    QCOMPARE(saver.calls, saves);
    QCOMPARE(terminator.count(), ended && command != "session" ? 1 : 0);
    // No to the text question drops its recovery copies; nothing else does.
    const bool textDropped = asked.contains("T") && answers.constLast() == Answer::No;
    QCOMPARE(saver.discards, textDropped ? 1 : 0);
    QVERIFY(prompts.allAnswersUsed());
}

QTEST_GUILESS_MAIN(TestExitSequence)
#include "test_exitsequence.moc"
