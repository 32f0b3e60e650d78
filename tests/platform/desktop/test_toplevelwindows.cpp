// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services of a wlroots session without sway's IPC, the windows
// reached through the foreign-toplevel protocol, against real programs on a
// real (headless) phoc: separate native Wayland target processes take the
// pastes and report what arrived, byte for byte. This test's own windows are
// shown on phoc too, natively, as Kodalin's would be.
#include "platform/desktop/desktopfactory.h"
#include "platform/desktop/toplevelwindows.h"
#include "platform/desktop/waylandconnection.h"
#include "platform/desktop/wlrootsdesktop.h"
#include "platform/runtimeerror.h"
#include "desktopcontract.h"
#include "sampletexts.h"
#include "targetprocess.h"
#include "waylandsession.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

using Windows = WlrootsDesktop::Windows;

const QString vbCaption = QStringLiteral("Project1 - Microsoft Visual Basic [Design]");
const QString vbActivation = QStringLiteral("Microsoft Visual Basic [Design]");

// phoc's own view of its windows, on a connection of the test's.
class Compositor
{
public:
    QString focusedCaption()
    {
        QString why;
        for (const CompositorWindows::Window &window : m_windows.windows(&why).value_or(QList<Window>())) {
            if (window.focused)
                return window.caption;
        }
        return {};
    }
    // Focuses the window with exactly this caption and waits until phoc says so.
    bool focus(const QString &caption)
    {
        QString why;
        for (const CompositorWindows::Window &window : m_windows.windows(&why).value_or(QList<Window>())) {
            if (window.caption == caption && m_windows.focus(window).isEmpty())
                return QTest::qWaitFor([&] { return focusedCaption() == caption; }, 5000);
        }
        return false;
    }

private:
    using Window = CompositorWindows::Window;
    WaylandConnection m_wayland;
    ToplevelWindows m_windows{m_wayland};
};

// Shown, and listed by phoc under its caption.
bool listed(TargetProcess &target, WlrootsDesktop &desktop)
{
    return target.waitUntilShown()
           && QTest::qWaitFor([&] { return desktop.findWindow(target.caption()) != 0; }, 10000);
}

int failsWith(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RuntimeError &error) {
        return error.number();
    }
    return 0;
}

}

class TestToplevelWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void factoryChoosesTheProtocol();
    void insertsByteForByte_data();
    void insertsByteForByte();
    void missingTargetKeepsText();
    void captionRuleWithSeveralWindows();
    void lastActiveWindowIsFollowed();
    void ownWindowsAreNotTheLastActive();
    void targetThatNeverPastesTimesOut();
    void callsDuringTheWaitAreRefused();
    void withoutWaylandEveryStepFails();

private:
    std::unique_ptr<WlrootsDesktop> m_desktop;
    std::unique_ptr<Compositor> m_compositor;
};

void TestToplevelWindows::initTestCase()
{
    QString why;
    if (!WaylandSession::enterPhoc(&why))
        QSKIP(qPrintable(why));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    WlrootsDesktop desktop(Windows::ForeignToplevel);
    const Desktop::Availability availability = desktop.insertionAvailability();
    QVERIFY2(availability.available, qPrintable(availability.reason));
}

void TestToplevelWindows::init()
{
    m_desktop = std::make_unique<WlrootsDesktop>(Windows::ForeignToplevel);
    m_compositor = std::make_unique<Compositor>();
}

void TestToplevelWindows::cleanup()
{
    m_compositor.reset();
    m_desktop.reset();
}

void TestToplevelWindows::factoryChoosesTheProtocol()
{
    const DesktopFactory::Session session = DesktopFactory::currentSession();
    QVERIFY(!session.swaySocketExists);
    QVERIFY(session.toplevelProtocols);
    QCOMPARE(DesktopFactory::choose(session), DesktopFactory::Kind::WlrootsToplevel);
}

void TestToplevelWindows::insertsByteForByte_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("activateBy");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    const QString other = QStringLiteral("Kodalin Paste Target");
    const QString page = QStringLiteral("Private Sub Form_Load()\r\n    x = 1\r\nEnd Sub\r\n");
    QTest::newRow("page, Ctrl+V") << other << other << "^v" << page;
    QTest::newRow("page, Alt+E P") << vbCaption << vbActivation << "%EP" << page;
    QTest::newRow("non-ASCII, Ctrl+V") << other << other << "^v" << SampleTexts::nonAscii();
    QTest::newRow("1 MiB") << other << other << "^v" << SampleTexts::big(1 << 20);
}

void TestToplevelWindows::insertsByteForByte()
{
    QFETCH(QString, caption);
    QFETCH(QString, activateBy);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    // The focus starts elsewhere: on a window of another program.
    TargetProcess other(QStringLiteral("Kodalin Other Window"), {}, WaylandSession::nativeProgram());
    QVERIFY(listed(other, *m_desktop));
    QVERIFY(m_compositor->focus(other.caption()));

    DesktopContract::insert(*m_desktop, activateBy, keys, text);
    QVERIFY(!m_desktop->isBusy());
    QCOMPARE(m_compositor->focusedCaption(), caption);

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

void TestToplevelWindows::missingTargetKeepsText()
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
    m_desktop->clearClipboard();
    bool offered = true;
    WaylandSession::paste(&offered);
    QVERIFY(!offered);
}

void TestToplevelWindows::captionRuleWithSeveralWindows()
{
    const QString startsWith = QStringLiteral("Kodalin Rule Editor - notes");
    const QString endsWith = QStringLiteral("Notes - KODALIN RULE EDITOR");
    const QString exact = QStringLiteral("kodalin rule EDITOR");
    // Started so that the exact one is neither first nor last.
    TargetProcess a(startsWith, {}, WaylandSession::nativeProgram());
    TargetProcess b(exact, {}, WaylandSession::nativeProgram());
    TargetProcess c(endsWith, {}, WaylandSession::nativeProgram());
    QVERIFY(listed(a, *m_desktop));
    QVERIFY(listed(b, *m_desktop));
    QVERIFY(listed(c, *m_desktop));

    const QString text = QStringLiteral("Kodalin Rule Editor");
    // findWindow is exact and case-sensitive.
    QVERIFY(m_desktop->findWindow(exact) != 0);
    QCOMPARE(m_desktop->findWindow(text), WindowId(0));

    m_desktop->appActivate(text);
    QCOMPARE(m_compositor->focusedCaption(), exact);

    // Closing the exact match leaves the one that starts with the text, then
    // the one that ends with it.
    QVERIFY(m_desktop->closeWindow(m_desktop->findWindow(exact)));
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->findWindow(exact), WindowId(0), 10000);
    m_desktop->appActivate(text);
    QCOMPARE(m_compositor->focusedCaption(), startsWith);

    QVERIFY(m_desktop->closeWindow(m_desktop->findWindow(startsWith)));
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->findWindow(startsWith), WindowId(0), 10000);
    m_desktop->appActivate(text);
    QCOMPARE(m_compositor->focusedCaption(), endsWith);

    QVERIFY(!m_desktop->closeWindow(0x7ffffff)); // no such window
}

void TestToplevelWindows::lastActiveWindowIsFollowed()
{
    const QString caption = QStringLiteral("Kodalin Last Active");
    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    TargetProcess other(QStringLiteral("Kodalin Last Active Other"), {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    QVERIFY(listed(other, *m_desktop));

    // The user works in the target, then turns elsewhere and back.
    QVERIFY(m_compositor->focus(caption));
    const WindowId window = m_desktop->findWindow(caption);
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->lastActiveWindow(), window, 5000);
    QCOMPARE(m_desktop->windowCaption(window), caption);
    QVERIFY(m_compositor->focus(other.caption()));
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
    QCOMPARE(failsWith([&] { m_desktop->activateWindow(window); }), 5);
}

void TestToplevelWindows::ownWindowsAreNotTheLastActive()
{
    const QString caption = QStringLiteral("Kodalin Before Our Window");
    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    QVERIFY(m_compositor->focus(caption));
    const WindowId window = m_desktop->findWindow(caption);
    QTRY_COMPARE_WITH_TIMEOUT(m_desktop->lastActiveWindow(), window, 5000);

    // The user turns to one of ours (as to the bar): the window before it stays the last active one.
    QWidget own;
    own.setWindowTitle(QStringLiteral("Kodalin Own Window"));
    own.show();
    QVERIFY(QTest::qWaitFor([&] { return m_desktop->findWindow(own.windowTitle()) != 0; }, 10000));
    QVERIFY(m_compositor->focus(own.windowTitle()));
    QTest::qWait(200); // the focus event has come in; nothing is expected to change
    QCOMPARE(m_desktop->lastActiveWindow(), window);

    // Another program's window with the same title is not ours.
    TargetProcess sameTitle(own.windowTitle(), {}, WaylandSession::nativeProgram());
    QVERIFY(sameTitle.waitUntilShown());
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->lastActiveWindow() != window, 10000);
    QCOMPARE(m_desktop->windowCaption(m_desktop->lastActiveWindow()), own.windowTitle());
}

void TestToplevelWindows::targetThatNeverPastesTimesOut()
{
    const QString caption = QStringLiteral("Kodalin Read-Only Target");
    TargetProcess target(caption, {QStringLiteral("--read-only")}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    DesktopContract::timesOutWhenNobodyPastes(*m_desktop, target);
}

void TestToplevelWindows::callsDuringTheWaitAreRefused()
{
    const QString caption = QStringLiteral("Kodalin Busy Target");
    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, *m_desktop));
    DesktopContract::refusesCallsDuringTheWait(*m_desktop, target);
}

void TestToplevelWindows::withoutWaylandEveryStepFails()
{
    const QByteArray saved = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "/nonexistent/wayland-9");
    WlrootsDesktop desktop(Windows::ForeignToplevel);
    const DesktopFactory::Session session = DesktopFactory::currentSession();
    qputenv("WAYLAND_DISPLAY", saved);
    QVERIFY(!session.toplevelProtocols);
    QCOMPARE(DesktopFactory::choose(session), DesktopFactory::Kind::X11);

    const Desktop::Availability availability = desktop.insertionAvailability();
    QVERIFY(!availability.available);
    QVERIFY2(availability.reason.contains(QLatin1String("/nonexistent/wayland-9")), qPrintable(availability.reason));
    QCOMPARE(failsWith([&] { desktop.clearClipboard(); }), DesktopError::KeystrokesFailed);
    QCOMPARE(failsWith([&] { desktop.setClipboardText(QStringLiteral("x")); }), DesktopError::KeystrokesFailed);
    QCOMPARE(failsWith([&] { desktop.appActivate(vbActivation); }), 5);
    QCOMPARE(failsWith([&] { desktop.sendKeys(QStringLiteral("^v"), true); }), 5);
    QCOMPARE(desktop.findWindow(vbCaption), WindowId(0));
    QVERIFY(!desktop.closeWindow(1));
}

int main(int argc, char *argv[])
{
    // Our own windows on phoc, natively, where the compositor lists them
    // (without phoc the tests skip, on the platform the test runner set).
    if (!qEnvironmentVariableIsEmpty("KODALIN_TEST_PHOC_DISPLAY")) {
        qputenv("WAYLAND_DISPLAY", qgetenv("KODALIN_TEST_PHOC_DISPLAY"));
        qputenv("QT_QPA_PLATFORM", "wayland");
    }
    QApplication app(argc, argv);
    TestToplevelWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_toplevelwindows.moc"
