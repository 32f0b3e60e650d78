// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/wlrootsdesktop.h"
#include "platform/runtimeerror.h"
#include "desktopcontract.h"
#include "targetprocess.h"
#include "waylandsession.h"

#include <QTest>

#include <functional>

// What WlrootsDesktop must do alike whether its windows come from sway's IPC
// or from the foreign-toplevel protocol, against real target processes on the
// test compositor. The compositor's own view (who has the focus, and focusing
// a window as the user would) comes from the caller. A failed check fails
// the running test; the caller returns on QTest::currentTestFailed().
namespace WaylandContract {

struct Compositor
{
    std::function<QString()> focusedCaption;       // empty when no window has the focus
    std::function<bool(const QString &)> focus;    // the first window with exactly this caption
};

// Shown, and listed by the compositor under its caption.
inline bool listed(TargetProcess &target, WlrootsDesktop &desktop)
{
    return target.waitUntilShown()
           && QTest::qWaitFor([&] { return desktop.findWindow(target.caption()) != 0; }, 10000);
}

// An insertion into a target started with the environment, while the focus
// is on another program's window: all of the text arrives, there only, and
// the clipboard is empty afterwards.
inline void insertsByteForByte(WlrootsDesktop &desktop, const Compositor &compositor,
                               const QProcessEnvironment &environment, const QString &caption,
                               const QString &activateBy, const QString &keys, const QString &text)
{
    TargetProcess target(caption, {}, environment);
    QVERIFY(listed(target, desktop));
    TargetProcess other(QStringLiteral("Kodalin Other Window"), {}, WaylandSession::nativeProgram());
    QVERIFY(listed(other, desktop));
    QVERIFY(compositor.focus(other.caption()));

    DesktopContract::insert(desktop, activateBy, keys, text);
    QVERIFY(!desktop.isBusy());
    QCOMPARE(compositor.focusedCaption(), caption);

    // sendKeys returned once the target had all of the text, so nothing more is needed from us.
    QVERIFY(target.waitForPasteWithoutServing(60000));
    const QByteArray received = target.received();
    QCOMPARE(received.size(), text.toUtf8().size());
    QVERIFY(received == text.toUtf8());
    QCOMPARE(other.pastes(), 0);

    bool offered = true;
    QCOMPARE(WaylandSession::paste(&offered), QByteArray());
    QVERIFY(!offered);
}

// No window matches: error 5 naming the caption, and the text stays on the
// clipboard for a paste by hand until it is cleared.
inline void missingTargetKeepsText(WlrootsDesktop &desktop)
{
    const QString text = QString::fromUtf8("stays for a manual paste – ü");
    desktop.clearClipboard();
    desktop.setClipboardText(text);
    try {
        desktop.appActivate(QStringLiteral("No Such Window 4711"));
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
        QVERIFY2(error.description().contains(QLatin1String("No Such Window 4711")), qPrintable(error.description()));
    }
    QCOMPARE(WaylandSession::paste(), text.toUtf8());

    try {
        desktop.appActivate(QString());
        QFAIL("no error raised for an empty caption");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
    }
    desktop.clearClipboard();
    bool offered = true;
    WaylandSession::paste(&offered);
    QVERIFY(!offered);
}

// Equal wins over starts-with, which wins over ends-with, ignoring case; the
// third window is started with the environment given.
inline void captionRuleWithSeveralWindows(WlrootsDesktop &desktop, const Compositor &compositor,
                                          const QProcessEnvironment &third)
{
    const QString startsWith = QStringLiteral("Kodalin Rule Editor - notes");
    const QString endsWith = QStringLiteral("Notes - KODALIN RULE EDITOR");
    const QString exact = QStringLiteral("kodalin rule EDITOR");
    // Started so that the exact one is neither first nor last.
    TargetProcess a(startsWith, {}, WaylandSession::nativeProgram());
    TargetProcess b(exact, {}, WaylandSession::nativeProgram());
    TargetProcess c(endsWith, {}, third);
    QVERIFY(listed(a, desktop));
    QVERIFY(listed(b, desktop));
    QVERIFY(listed(c, desktop));

    const QString text = QStringLiteral("Kodalin Rule Editor");
    // findWindow is exact and case-sensitive.
    QVERIFY(desktop.findWindow(exact) != 0);
    QCOMPARE(desktop.findWindow(text), WindowId(0));

    desktop.appActivate(text);
    QCOMPARE(compositor.focusedCaption(), exact);

    // Closing the exact match leaves the one that starts with the text, then
    // the one that ends with it. (A Qt program on Wayland whose window closes
    // right after it got the focus sometimes goes on running without one:
    // the window's going is what counts.)
    QVERIFY(desktop.closeWindow(desktop.findWindow(exact)));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.findWindow(exact), WindowId(0), 10000);
    desktop.appActivate(text);
    QCOMPARE(compositor.focusedCaption(), startsWith);

    QVERIFY(desktop.closeWindow(desktop.findWindow(startsWith)));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.findWindow(startsWith), WindowId(0), 10000);
    desktop.appActivate(text);
    QCOMPARE(compositor.focusedCaption(), endsWith);

    QVERIFY(!desktop.closeWindow(0x7ffffff)); // no such window
}

// The user works in a window, turns elsewhere: that window is the last
// active one, takes an insertion, and once closed cannot be activated.
inline void lastActiveWindowIsFollowed(WlrootsDesktop &desktop, const Compositor &compositor)
{
    const QString caption = QStringLiteral("Kodalin Last Active");
    TargetProcess target(caption, {}, WaylandSession::nativeProgram());
    TargetProcess other(QStringLiteral("Kodalin Last Active Other"), {}, WaylandSession::nativeProgram());
    QVERIFY(listed(target, desktop));
    QVERIFY(listed(other, desktop));

    QVERIFY(compositor.focus(caption));
    const WindowId window = desktop.findWindow(caption);
    QTRY_COMPARE_WITH_TIMEOUT(desktop.lastActiveWindow(), window, 5000);
    QCOMPARE(desktop.windowCaption(window), caption);
    QVERIFY(compositor.focus(other.caption()));
    QTRY_VERIFY_WITH_TIMEOUT(desktop.lastActiveWindow() != window, 5000);

    const QString text = QStringLiteral("into the window that was active");
    desktop.clearClipboard();
    desktop.setClipboardText(text);
    desktop.activateWindow(window);
    desktop.sendKeys(QStringLiteral("%EP"), true);
    desktop.clearClipboard();
    QVERIFY(target.waitForPasteWithoutServing(10000));
    QCOMPARE(target.received(), text.toUtf8());

    target.stop();
    QTRY_COMPARE_WITH_TIMEOUT(desktop.windowCaption(window), QString(), 5000);
    try {
        desktop.activateWindow(window);
        QFAIL("no error raised for a closed window");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
    }
}

// When the windows cannot be reached, every call that needs them fails with
// error 5 and the reason the desktop gives; the lookups find nothing.
inline void windowCallsFailWithTheReason(WlrootsDesktop &desktop)
{
    const Desktop::Availability availability = desktop.insertionAvailability();
    QVERIFY(!availability.available);
    for (const auto &call : std::initializer_list<std::function<void()>>{
             [&] { desktop.appActivate(QStringLiteral("Editor")); },
             [&] { desktop.sendKeys(QStringLiteral("^v"), true); }, [&] { desktop.activateWindow(1); }}) {
        try {
            call();
            QFAIL("no error raised");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), 5);
            QCOMPARE(error.description(), availability.reason);
        }
    }
    QCOMPARE(desktop.findWindow(QStringLiteral("Editor")), WindowId(0));
    QCOMPARE(desktop.lastActiveWindow(), WindowId(0));
    QCOMPARE(desktop.windowCaption(1), QString());
    QVERIFY(!desktop.closeWindow(1));
    QVERIFY(!desktop.setOnAllWorkspaces(1, true));
}

// Without a compositor to reach every step fails: the clipboard with 7004,
// the windows and keys with error 5, and the reason names the display.
inline void withoutWaylandEveryStepFails(WlrootsDesktop::Windows windows)
{
    const QByteArray saved = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "/nonexistent/wayland-9");
    WlrootsDesktop desktop(windows);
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
    QCOMPARE(failsWith([&] { desktop.appActivate(QStringLiteral("Editor")); }), 5);
    QCOMPARE(failsWith([&] { desktop.sendKeys(QStringLiteral("^v"), true); }), 5);
    QCOMPARE(desktop.findWindow(QStringLiteral("Editor")), WindowId(0));
    QVERIFY(!desktop.closeWindow(1));
}

} // namespace WaylandContract
