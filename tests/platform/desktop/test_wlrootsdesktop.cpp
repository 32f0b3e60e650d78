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
#include "waylandcontract.h"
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

// sway's own view, through swaymsg.
const WaylandContract::Compositor sway{&WaylandSession::focusedCaption, &WaylandSession::focus};

using WaylandContract::listed;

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
    void foreignToplevelUnderSway_data();
    void foreignToplevelUnderSway();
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
    WaylandContract::insertsByteForByte(*m_desktop, sway, environment, caption, activateBy, keys, text);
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
    WaylandContract::missingTargetKeepsText(*m_desktop);
}

void TestWlrootsDesktop::captionRuleWithSeveralWindows()
{
    // The one that ends with the text is an X11 program, where the session has XWayland.
    const QProcessEnvironment xwayland = WaylandSession::xwaylandProgram();
    WaylandContract::captionRuleWithSeveralWindows(*m_desktop, sway,
                                                   xwayland.isEmpty() ? WaylandSession::nativeProgram() : xwayland);
}

void TestWlrootsDesktop::lastActiveWindowIsFollowed()
{
    WaylandContract::lastActiveWindowIsFollowed(*m_desktop, sway);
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

void TestWlrootsDesktop::foreignToplevelUnderSway_data()
{
    QTest::addColumn<bool>("xwayland");
    QTest::newRow("native Wayland program") << false;
    QTest::newRow("X11 program under XWayland") << true;
}

void TestWlrootsDesktop::foreignToplevelUnderSway()
{
    // sway offers the foreign-toplevel protocol too: the windows without its
    // IPC, as under the other wlroots compositors, X11 programs among them.
    QFETCH(bool, xwayland);
    const QProcessEnvironment environment
        = xwayland ? WaylandSession::xwaylandProgram() : WaylandSession::nativeProgram();
    if (environment.isEmpty())
        QSKIP("the test sway session has no XWayland");
    m_desktop = std::make_unique<WlrootsDesktop>(WlrootsDesktop::Windows::ForeignToplevel);
    QVERIFY2(m_desktop->insertionAvailability().available, qPrintable(m_desktop->insertionAvailability().reason));
    WaylandContract::insertsByteForByte(*m_desktop, sway, environment, vbCaption, vbActivation, QStringLiteral("%EP"),
                                        SampleTexts::nonAscii());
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
    WaylandContract::windowCallsFailWithTheReason(desktop);
    if (QTest::currentTestFailed())
        return;

    // The clipboard needs no sway: the text is there for a paste by hand.
    const QString text = QStringLiteral("pasted by hand");
    desktop.clearClipboard();
    desktop.setClipboardText(text);
    QCOMPARE(WaylandSession::paste(), text.toUtf8());
    desktop.clearClipboard();
}

void TestWlrootsDesktop::withoutWaylandEveryStepFails()
{
    WaylandContract::withoutWaylandEveryStepFails(WlrootsDesktop::Windows::SwayIpc);
}

QTEST_MAIN(TestWlrootsDesktop)
#include "test_wlrootsdesktop.moc"
