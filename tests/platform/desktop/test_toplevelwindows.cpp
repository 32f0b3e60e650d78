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
#include "desktopcontract.h"
#include "sampletexts.h"
#include "targetprocess.h"
#include "waylandcontract.h"
#include "waylandsession.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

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

using WaylandContract::listed;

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
    WaylandContract::Compositor phoc() const;

    std::unique_ptr<WlrootsDesktop> m_desktop;
    std::unique_ptr<Compositor> m_compositor;
};

WaylandContract::Compositor TestToplevelWindows::phoc() const
{
    Compositor *compositor = m_compositor.get();
    return {[compositor] { return compositor->focusedCaption(); },
            [compositor](const QString &caption) { return compositor->focus(caption); }};
}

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
    WaylandContract::insertsByteForByte(*m_desktop, phoc(), WaylandSession::nativeProgram(), caption, activateBy,
                                        keys, text);
}

void TestToplevelWindows::missingTargetKeepsText()
{
    WaylandContract::missingTargetKeepsText(*m_desktop);
}

void TestToplevelWindows::captionRuleWithSeveralWindows()
{
    WaylandContract::captionRuleWithSeveralWindows(*m_desktop, phoc(), WaylandSession::nativeProgram());
}

void TestToplevelWindows::lastActiveWindowIsFollowed()
{
    WaylandContract::lastActiveWindowIsFollowed(*m_desktop, phoc());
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
    WaylandContract::withoutWaylandEveryStepFails(Windows::ForeignToplevel);
    // The factory finds no compositor there.
    const QByteArray saved = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "/nonexistent/wayland-9");
    const DesktopFactory::Session session = DesktopFactory::currentSession();
    qputenv("WAYLAND_DISPLAY", saved);
    QVERIFY(!session.toplevelProtocols);
    QCOMPARE(DesktopFactory::choose(session), DesktopFactory::Kind::X11);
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
