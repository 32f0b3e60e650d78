// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/appstate.h"
#include "core/state/errorreporter.h"
#include "core/insert/insertionengine.h"
#include "core/insert/inserttarget.h"
#include "recordingdesktop.h"
#include "scriptedprompts.h"

#include <QTest>

using Style = InsertionEngine::ReportStyle;
Q_DECLARE_METATYPE(InsertionEngine::ReportStyle)

namespace {
InsertTarget named(bool useVB, const QString &caption)
{
    InsertTarget target;
    target.useVB = useVB;
    target.otherCaption = caption;
    target.otherName = caption;
    return target;
}
} // namespace

class TestInsertionEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void insertions_data();
    void insertions();
    void lastActiveWindowMode_data();
    void lastActiveWindowMode();
    void aSecondInsertionWhileOneWaitsIsRefused();
    void noX11SessionIsSaidOnce();
    void outcomeIsToldBeforeTheBox();
};

void TestInsertionEngine::insertions_data()
{
    QTest::addColumn<bool>("useVB");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Style>("style");
    QTest::addColumn<int>("keysError");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QString>("clipboardAfter");

    const QStringList vbWindows{"Untitled - Kate", "Project1 - Microsoft Visual Basic [Design]"};
    QTest::newRow("Visual Basic through Alt+E, P")
        << true << "ignored" << vbWindows << "Dim x" << Style::Bar << 0
        << QStringList{"clear", "set", "activate:Microsoft Visual Basic [Design]", "keys:%EP,wait", "clear"} << ""
        << "";
    QTest::newRow("other program through Ctrl+V")
        << false << "kate" << vbWindows << "text\nlines" << Style::MainWindow << 0
        << QStringList{"clear", "set", "activate:kate", "keys:^v,wait", "clear"} << "" << "";
    QTest::newRow("empty page still pastes, no message")
        << false << "Kate" << vbWindows << "" << Style::Bar << 0
        << QStringList{"clear", "set", "activate:Kate", "keys:^v,wait", "clear"} << "" << "";
    QTest::newRow("target missing, bar report")
        << true << "" << QStringList{"Untitled - Kate"} << "keep me" << Style::Bar << 0
        << QStringList{"clear", "set", "activate:Microsoft Visual Basic [Design]"}
        << InsertionEngine::notFoundMessage(Style::Bar, "no window's caption matches \"Microsoft Visual Basic [Design]\".")
        << "keep me";
    QTest::newRow("target missing, main window report")
        << false << "gedit" << QStringList{"Untitled - Kate"} << "keep me" << Style::MainWindow << 0
        << QStringList{"clear", "set", "activate:gedit"}
        << InsertionEngine::notFoundMessage(Style::MainWindow, "no window's caption matches \"gedit\".") << "keep me";
    QTest::newRow("empty caption fails like a missing window")
        << false << "" << vbWindows << "x" << Style::Bar << 0 << QStringList{"clear", "set", "activate:"}
        << InsertionEngine::notFoundMessage(Style::Bar, "no window's caption matches \"\".") << "x";
    QTest::newRow("target never pastes: said, not silent")
        << false << "Kate" << vbWindows << "x" << Style::Bar << 7001
        << QStringList{"clear", "set", "activate:Kate", "keys:^v,wait"} << "The target did not take the text." << "x";
}

void TestInsertionEngine::insertions()
{
    QFETCH(bool, useVB);
    QFETCH(QString, caption);
    QFETCH(QStringList, windows);
    QFETCH(QString, text);
    QFETCH(Style, style);
    QFETCH(int, keysError);
    QFETCH(QStringList, calls);
    QFETCH(QString, message);
    QFETCH(QString, clipboardAfter);

    RecordingDesktop desktop;
    desktop.windows = windows;
    desktop.failKeysWith = keysError;
    ScriptedPrompts prompts;
    AppState state;
    ErrorReporter errors(prompts, state);
    const InsertTarget target = named(useVB, caption);
    InsertionEngine engine(desktop, prompts, state, errors, target);

    const bool inserted = engine.autoInsertText(text, style);
    QCOMPARE(inserted, message.isEmpty());
    QCOMPARE(desktop.calls, calls);
    QCOMPARE(desktop.clipboard, clipboardAfter);
    if (message.isEmpty()) {
        QVERIFY(prompts.shown().isEmpty());
        QCOMPARE(desktop.received.size(), 1);
        QVERIFY(desktop.received.first().endsWith(": " + text));
    } else {
        QCOMPARE(prompts.shown().size(), 1);
        QCOMPARE(prompts.shown().first().title, QStringLiteral("Auto Insertion Error"));
        QCOMPARE(prompts.shown().first().icon, Prompts::Icon::Information);
        QCOMPARE(prompts.shown().first().text, message);
    }
}

void TestInsertionEngine::lastActiveWindowMode_data()
{
    QTest::addColumn<WindowId>("lastActive");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("received"); // empty: a box instead

    QTest::newRow("the window used last takes Ctrl+V")
        << WindowId(2) << QStringList{"clear", "set", "activate window:2", "keys:^v,wait", "clear"}
        << "Untitled - Kate: x";
    QTest::newRow("a listed terminal takes its own keys")
        << WindowId(3) << QStringList{"clear", "set", "activate window:3", "keys:^+v,wait", "clear"}
        << "user@host: ~ - Terminal: x";
    QTest::newRow("none since the start") << WindowId(0) << QStringList{"clear", "set"} << "";
    QTest::newRow("closed since") << WindowId(9) << QStringList{"clear", "set", "activate window:9"} << "";
}

void TestInsertionEngine::lastActiveWindowMode()
{
    QFETCH(WindowId, lastActive);
    QFETCH(QStringList, calls);
    QFETCH(QString, received);

    RecordingDesktop desktop;
    desktop.windows = {"Project1 - Microsoft Visual Basic [Design]", "Untitled - Kate", "user@host: ~ - Terminal"};
    desktop.lastActive = lastActive;
    ScriptedPrompts prompts;
    AppState state;
    ErrorReporter errors(prompts, state);
    InsertTarget target; // Visual Basic is chosen, but the last active window wins
    target.useLastActive = true;
    target.programs = {{"Kate", "^v"}, {"", "+{INSERT}"}, {"Terminal", "^+v"}};
    InsertionEngine engine(desktop, prompts, state, errors, target);

    QCOMPARE(engine.autoInsertText("x", Style::Bar), !received.isEmpty());
    QCOMPARE(desktop.calls, calls);
    if (received.isEmpty()) {
        QCOMPARE(engine.lastFailure(),
                 "no window of another program was active before Kodalin's, or it has been closed.");
        QCOMPARE(prompts.texts(), QStringList{InsertionEngine::notFoundMessage(Style::Bar, engine.lastFailure())});
        QVERIFY(prompts.texts().first().contains("Set-Up page, under \"Auto Insert Options\""));
    } else {
        QCOMPARE(desktop.received, QStringList{received});
        QVERIFY(prompts.shown().isEmpty());
    }
}

void TestInsertionEngine::aSecondInsertionWhileOneWaitsIsRefused()
{
    RecordingDesktop desktop;
    desktop.windows = {"Kate"};
    desktop.busy = true;
    ScriptedPrompts prompts;
    AppState state;
    ErrorReporter errors(prompts, state);
    const InsertTarget target = named(false, "Kate");
    InsertionEngine engine(desktop, prompts, state, errors, target);
    QVERIFY(!engine.autoInsertText("x", Style::Bar));
    QVERIFY(desktop.calls.isEmpty());
    QVERIFY(prompts.shown().isEmpty());
}

void TestInsertionEngine::noX11SessionIsSaidOnce()
{
    RecordingDesktop desktop;
    desktop.availability = {false, "Inserting into other programs needs an X11 session."};
    ScriptedPrompts prompts;
    AppState state;
    ErrorReporter errors(prompts, state);
    InsertTarget target;
    InsertionEngine engine(desktop, prompts, state, errors, target);
    engine.autoInsertText("x", Style::Bar);
    engine.autoInsertText("y", Style::Bar);
    const QString notFound = InsertionEngine::notFoundMessage(
        Style::Bar, "no window's caption matches \"Microsoft Visual Basic [Design]\".");
    QCOMPARE(prompts.texts(),
             (QStringList{"Inserting into other programs needs an X11 session.", notFound, notFound}));
}

void TestInsertionEngine::outcomeIsToldBeforeTheBox()
{
    // Notes what the listener had heard when a box came up.
    struct NotingPrompts : ScriptedPrompts
    {
        const QStringList *heard = nullptr;
        QStringList heardAtBox;
        Answer show(const Message &message) override
        {
            heardAtBox = *heard;
            return ScriptedPrompts::show(message);
        }
    };
    RecordingDesktop desktop;
    desktop.windows = {"Untitled - Kate"};
    NotingPrompts prompts;
    QStringList heard;
    prompts.heard = &heard;
    AppState state;
    ErrorReporter errors(prompts, state);
    const InsertTarget target = named(false, "gedit");
    InsertionEngine engine(desktop, prompts, state, errors, target);
    const auto listen = [&heard](const QString &failure) { heard << failure; };

    engine.tellNextOutcomeTo(listen);
    QVERIFY(!engine.autoInsertText("x", Style::Bar));
    QCOMPARE(prompts.texts(),
             QStringList{InsertionEngine::notFoundMessage(Style::Bar, "no window's caption matches \"gedit\".")});
    QCOMPARE(prompts.heardAtBox, QStringList{"no window's caption matches \"gedit\"."});
    QCOMPARE(heard, prompts.heardAtBox);

    // That insertion took the listener: the next one tells nobody.
    desktop.windows << "gedit";
    QVERIFY(engine.autoInsertText("y", Style::Bar));
    QCOMPARE(heard.size(), 1);

    // One refused while another runs leaves it to the next that starts.
    engine.tellNextOutcomeTo(listen);
    desktop.busy = true;
    QVERIFY(!engine.autoInsertText("z", Style::Bar));
    QCOMPARE(heard.size(), 1);
    desktop.busy = false;
    QVERIFY(engine.autoInsertText("z", Style::Bar));
    QCOMPARE(heard, (QStringList{"no window's caption matches \"gedit\".", QString()}));
}

QTEST_GUILESS_MAIN(TestInsertionEngine)
#include "test_insertionengine.moc"
