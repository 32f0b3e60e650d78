// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services of a sway session against real programs on a real
// (headless) sway: separate target processes, native Wayland ones and X11
// ones under XWayland, take the pastes and report what arrived, byte for
// byte.
#include "platform/desktop/wlrootsdesktop.h"
#include "platform/runtimeerror.h"
#include "desktopcontract.h"
#include "sampletexts.h"
#include "targetprocess.h"
#include "waylandsession.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString vbCaption = QStringLiteral("Project1 - Microsoft Visual Basic [Design]");
const QString vbActivation = QStringLiteral("Microsoft Visual Basic [Design]");

// Shown, and listed by sway under its caption.
bool listed(TargetProcess &target, WlrootsDesktop &desktop)
{
    return target.waitUntilShown()
           && QTest::qWaitFor([&] { return desktop.findWindow(target.caption()) != 0; }, 10000);
}

}

class TestWlrootsDesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void insertsByteForByte_data();
    void insertsByteForByte();
    void clipboardManagerDoesNotCountAsTarget();
    void missingTargetKeepsText();
    void captionRuleWithSeveralWindows();
    void lastActiveWindowIsFollowed();
    void targetThatNeverPastesTimesOut();
    void callsDuringTheWaitAreRefused();
    void clipboardTakenOverIsLeftAlone();
    void keysBeyondTheLayoutFailAlone();
    void withoutSwayWindowsFailWithError5();
    void withoutWaylandEveryStepFails();

private:
    std::unique_ptr<WlrootsDesktop> m_desktop;
};

void TestWlrootsDesktop::initTestCase()
{
    QString why;
    if (!WaylandSession::enter(&why))
        QSKIP(qPrintable(why));
    WlrootsDesktop desktop;
    const Desktop::Availability availability = desktop.insertionAvailability();
    QVERIFY2(availability.available, qPrintable(availability.reason));
    QVERIFY(availability.reason.isEmpty());
}

void TestWlrootsDesktop::init()
{
    m_desktop = std::make_unique<WlrootsDesktop>();
}

void TestWlrootsDesktop::cleanup()
{
    m_desktop.reset();
}

void TestWlrootsDesktop::insertsByteForByte_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("activateBy");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("xwayland");

    const QString other = QStringLiteral("Kodalin Paste Target");
    const QString page = QStringLiteral("Private Sub Form_Load()\r\n    x = 1\r\nEnd Sub\r\n");
    QTest::newRow("page, Ctrl+V") << other << other << "^v" << page << false;
    QTest::newRow("page, Alt+E P") << vbCaption << vbActivation << "%EP" << page << false;
    QTest::newRow("non-ASCII, Ctrl+V") << other << other << "^v" << SampleTexts::nonAscii() << false;
    QTest::newRow("non-ASCII, Alt+E P") << vbCaption << vbActivation << "%EP" << SampleTexts::nonAscii() << false;
    QTest::newRow("1 MiB") << other << other << "^v" << SampleTexts::big(1 << 20) << false;
    QTest::newRow("X11 program under XWayland, Alt+E P")
        << vbCaption << vbActivation << "%EP" << SampleTexts::nonAscii() << true;
    QTest::newRow("X11 program under XWayland, 1 MiB") << other << other << "^v" << SampleTexts::big(1 << 20) << true;
}

void TestWlrootsDesktop::insertsByteForByte()
{
    QFETCH(QString, caption);
    QFETCH(QString, activateBy);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, xwayland);

    const QProcessEnvironment environment
        = xwayland ? WaylandSession::xwaylandProgram() : WaylandSession::nativeProgram();
    if (environment.isEmpty())
        QSKIP("the test sway session has no XWayland");
    TargetProcess target(caption, {}, environment);
    QVERIFY(listed(target, *m_desktop));
    // The focus starts elsewhere: on a window of another program.
    TargetProcess other(QStringLiteral("Kodalin Other Window"), {}, WaylandSession::nativeProgram());
    QVERIFY(listed(other, *m_desktop));
    QVERIFY(WaylandSession::focus(other.caption()));

    DesktopContract::insert(*m_desktop, activateBy, keys, text);
    QVERIFY(!m_desktop->isBusy());
    QCOMPARE(WaylandSession::focusedCaption(), caption);

    // sendKeys returned once the target had all of the text, so nothing more is needed from us.
    QVERIFY(target.waitForPasteWithoutServing(60000));
    const QByteArray received = target.received();
    QCOMPARE(received.size(), text.toUtf8().size());
    QVERIFY(received == text.toUtf8());
    QCOMPARE(other.pastes(), 0);

    // The clipboard is empty afterwards.
    bool offered = true;
    QCOMPARE(WaylandSession::paste(&offered), QByteArray());
    QVERIFY(!offered);
}

void TestWlrootsDesktop::clipboardManagerDoesNotCountAsTarget()
{
    const QString caption = QStringLiteral("Kodalin Manager Test");
    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    const QString text = QString::fromUtf8("fetched by the manager first, then by the target ✓");

    // A clipboard manager of the usual kind: it fetches every new text as
    // soon as it appears, and here prints it.
    QProcess manager;
    manager.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline"), QStringLiteral("--type"),
                                               QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("--watch"),
                                               QStringLiteral("cat")});
    QVERIFY(manager.waitForStarted());
    const auto stopManager = qScopeGuard([&manager] {
        manager.kill();
        manager.waitForFinished(5000);
    });

    m_desktop->clearClipboard();
    m_desktop->setClipboardText(text);
    // The manager's fetch comes while we wait for nothing else.
    QByteArray managed;
    QTRY_VERIFY_WITH_TIMEOUT((managed += manager.readAllStandardOutput()).contains(text.toUtf8()), 10000);
    m_desktop->appActivate(caption);
    m_desktop->sendKeys(QStringLiteral("^v"), true);
    // Had the wait ended on the manager's fetch, this clear would leave the target nothing to paste.
    m_desktop->clearClipboard();

    QVERIFY(target.waitForPasteWithoutServing(10000));
    QCOMPARE(target.received(), text.toUtf8());
}

void TestWlrootsDesktop::missingTargetKeepsText()
{
    const QString text = QString::fromUtf8("stays for a manual paste – ü");
    m_desktop->clearClipboard();
    m_desktop->setClipboardText(text);
    try {
        m_desktop->appActivate(QStringLiteral("No Such Window 4711"));
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
        QVERIFY2(error.description().contains(QLatin1String("No Such Window 4711")), qPrintable(error.description()));
    }
    QCOMPARE(WaylandSession::paste(), text.toUtf8());

    try {
        m_desktop->appActivate(QString());
        QFAIL("no error raised for an empty caption");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
    }
    m_desktop->clearClipboard();
    bool offered = true;
    WaylandSession::paste(&offered);
    QVERIFY(!offered);
}

void TestWlrootsDesktop::captionRuleWithSeveralWindows()
{
    const QString startsWith = QStringLiteral("Kodalin Rule Editor - notes");
    const QString endsWith = QStringLiteral("Notes - KODALIN RULE EDITOR");
    const QString exact = QStringLiteral("kodalin rule EDITOR");
    // Started so that the exact one is neither first nor last.
    TargetProcess a(startsWith, {}, WaylandSession::nativeProgram());
    TargetProcess b(exact, {}, WaylandSession::nativeProgram());
    TargetProcess c(endsWith, {}, WaylandSession::xwaylandProgram().isEmpty() ? WaylandSession::nativeProgram()
                                                                                : WaylandSession::xwaylandProgram());
    QVERIFY(listed(a, *m_desktop));
    QVERIFY(listed(b, *m_desktop));
    QVERIFY(listed(c, *m_desktop));

    const QString text = QStringLiteral("Kodalin Rule Editor");
    // findWindow is exact and case-sensitive.
    QVERIFY(m_desktop->findWindow(exact) != 0);
    QCOMPARE(m_desktop->findWindow(text), WindowId(0));

    m_desktop->appActivate(text);
    QCOMPARE(WaylandSession::focusedCaption(), exact);

    // Closing the exact match leaves the one that starts with the text, then
    // the one that ends with it. (A Qt program on Wayland whose window closes
    // right after it got the focus sometimes goes on running without one:
    // the window's going is what counts.)
    QVERIFY(m_desktop->closeWindow(m_desktop->findWindow(exact)));
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->findWindow(exact), WindowId(0), 10000);
    m_desktop->appActivate(text);
    QCOMPARE(WaylandSession::focusedCaption(), startsWith);

    QVERIFY(m_desktop->closeWindow(m_desktop->findWindow(startsWith)));
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->findWindow(startsWith), WindowId(0), 10000);
    m_desktop->appActivate(text);
    QCOMPARE(WaylandSession::focusedCaption(), endsWith);

    QVERIFY(!m_desktop->closeWindow(0x7ffffff)); // no such window
}

void TestWlrootsDesktop::lastActiveWindowIsFollowed()
{
    const QString caption = QStringLiteral("Kodalin Last Active");
    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    TargetProcess other(QStringLiteral("Kodalin Last Active Other"), {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    QVERIFY(listed(other, *m_desktop));

    // The user works in the target, then turns elsewhere and back.
    QVERIFY(WaylandSession::focus(caption));
    const WindowId window = m_desktop->findWindow(caption);
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->lastActiveWindow(), window, 5000);
    QCOMPARE(m_desktop->windowCaption(window), caption);
    QVERIFY(WaylandSession::focus(other.caption()));
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->lastActiveWindow() != window, 5000);

    const QString text = QStringLiteral("into the window that was active");
    m_desktop->clearClipboard();
    m_desktop->setClipboardText(text);
    m_desktop->activateWindow(window);
    m_desktop->sendKeys(QStringLiteral("%EP"), true);
    m_desktop->clearClipboard();
    QVERIFY(target.waitForPasteWithoutServing(10000));
    QCOMPARE(target.received(), text.toUtf8());

    target.stop();
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->windowCaption(window), QString(), 5000);
    try {
        m_desktop->activateWindow(window);
        QFAIL("no error raised for a closed window");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
    }
}

void TestWlrootsDesktop::targetThatNeverPastesTimesOut()
{
    const QString caption = QStringLiteral("Kodalin Read-Only Target");
    TargetProcess target(caption, {QStringLiteral("--read-only")}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    DesktopContract::timesOutWhenNobodyPastes(*m_desktop, target);
}

void TestWlrootsDesktop::callsDuringTheWaitAreRefused()
{
    const QString caption = QStringLiteral("Kodalin Busy Target");
    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    DesktopContract::refusesCallsDuringTheWait(*m_desktop, target);
}

void TestWlrootsDesktop::clipboardTakenOverIsLeftAlone()
{
    m_desktop->clearClipboard();
    m_desktop->setClipboardText(QStringLiteral("ours"));
    // Another program copies something.
    QProcess copy;
    copy.start(QStringLiteral("wl-copy"), {QStringLiteral("--foreground"), QStringLiteral("theirs")});
    QVERIFY(copy.waitForStarted());
    const auto stopCopy = qScopeGuard([&copy] {
        copy.kill();
        copy.waitForFinished(5000);
    });
    QTRY_COMPARE_WITH_TIMEOUT(WaylandSession::paste(), QByteArray("theirs"), 10000);
    m_desktop->clearClipboard();
    QCOMPARE(WaylandSession::paste(), QByteArray("theirs"));
}

void TestWlrootsDesktop::keysBeyondTheLayoutFailAlone()
{
    const QString caption = QStringLiteral("Kodalin Many Keys Target");
    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    m_desktop->appActivate(caption);
    // More different characters than keycodes: refused before any is typed.
    QString many;
    for (char32_t c = 0x4e00; c < 0x4e00 + 300; ++c)
        many += QString::fromUcs4(&c, 1);
    try {
        m_desktop->sendKeys(many, true);
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), DesktopError::KeystrokesFailed);
    }
    // The keyboard goes on working.
    const QString text = QStringLiteral("after the refused keys");
    DesktopContract::insert(*m_desktop, caption, QStringLiteral("^v"), text);
    QVERIFY(target.waitForPasteWithoutServing(10000));
    QCOMPARE(target.received(), text.toUtf8());
}

void TestWlrootsDesktop::withoutSwayWindowsFailWithError5()
{
    const QByteArray saved = qgetenv("SWAYSOCK");
    qunsetenv("SWAYSOCK");
    WlrootsDesktop desktop;
    qputenv("SWAYSOCK", saved);
    const Desktop::Availability availability = desktop.insertionAvailability();
    QVERIFY(!availability.available);
    QVERIFY2(availability.reason.contains(QLatin1String("SWAYSOCK")), qPrintable(availability.reason));
    for (const auto &call : std::initializer_list<std::function<void()>>{
             [&] { desktop.appActivate(vbActivation); }, [&] { desktop.sendKeys(QStringLiteral("^v"), true); },
             [&] { desktop.activateWindow(1); }}) {
        try {
            call();
            QFAIL("no error raised");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), 5);
            QCOMPARE(error.description(), availability.reason);
        }
    }
    QCOMPARE(desktop.findWindow(vbCaption), WindowId(0));
    QCOMPARE(desktop.lastActiveWindow(), WindowId(0));
    QCOMPARE(desktop.windowCaption(1), QString());

    // The clipboard needs no sway: the text is there for a paste by hand.
    const QString text = QStringLiteral("pasted by hand");
    desktop.clearClipboard();
    desktop.setClipboardText(text);
    QCOMPARE(WaylandSession::paste(), text.toUtf8());
    desktop.clearClipboard();
}

void TestWlrootsDesktop::withoutWaylandEveryStepFails()
{
    const QByteArray saved = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "/nonexistent/wayland-9");
    WlrootsDesktop desktop;
    qputenv("WAYLAND_DISPLAY", saved);
    const Desktop::Availability availability = desktop.insertionAvailability();
    QVERIFY(!availability.available);
    QVERIFY2(availability.reason.contains(QLatin1String("/nonexistent/wayland-9")), qPrintable(availability.reason));
    const auto failsWith = [](const std::function<void()> &call) {
        try {
            call();
        } catch (const RuntimeError &error) {
            return error.number();
        }
        return 0;
    };
    QCOMPARE(failsWith([&] { desktop.clearClipboard(); }), DesktopError::KeystrokesFailed);
    QCOMPARE(failsWith([&] { desktop.setClipboardText(QStringLiteral("x")); }), DesktopError::KeystrokesFailed);
    QCOMPARE(failsWith([&] { desktop.appActivate(vbActivation); }), 5);
    QCOMPARE(failsWith([&] { desktop.sendKeys(QStringLiteral("^v"), true); }), 5);
}

QTEST_MAIN(TestWlrootsDesktop)
#include "test_wlrootsdesktop.moc"
