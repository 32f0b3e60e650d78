// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/runtimeerror.h"
#include "targetprocess.h"

#include <QTest>
#include <QTimer>

// What every real desktop implementation (X11Desktop, WlrootsDesktop) must
// do alike, against a target process that is shown and listed. A failed
// check fails the running test; the caller returns on QTest::currentTestFailed().
namespace DesktopContract {

// The way the program inserts.
template <class DesktopType>
void insert(DesktopType &desktop, const QString &caption, const QString &keys, const QString &text)
{
    desktop.clearClipboard();
    desktop.setClipboardText(text);
    desktop.appActivate(caption);
    desktop.sendKeys(keys, true);
    desktop.clearClipboard();
}

// A second insertion, started from a timer while the first one waits for its
// target, is refused with error 7003; the first one arrives whole.
template <class DesktopType>
void refusesCallsDuringTheWait(DesktopType &desktop, TargetProcess &target)
{
    const QString text = QStringLiteral("first insertion");
    int refusedWith = 0;
    bool busyMeanwhile = false;
    // Ticks on every turn of the event loop until the insertion is waiting:
    // activating the window turns the loop too, before the desktop is busy.
    // The timer goes with this scope, whatever the outcome.
    QTimer second;
    second.setInterval(0);
    QObject::connect(&second, &QTimer::timeout, [&] {
        if (!desktop.isBusy())
            return;
        second.stop();
        busyMeanwhile = true;
        try {
            desktop.clearClipboard();
        } catch (const RuntimeError &error) {
            refusedWith = error.number();
        }
    });
    second.start();
    insert(desktop, target.caption(), QStringLiteral("^v"), text);
    second.stop();
    QVERIFY(busyMeanwhile);
    QCOMPARE(refusedWith, DesktopError::Busy);
    QTRY_COMPARE_WITH_TIMEOUT(target.pastes(), 1, 10000);
    QCOMPARE(target.received(), text.toUtf8());
}

// A target that takes no paste (started --read-only): error 7001 after the
// paste timeout, which the message names; nothing is left busy.
template <class DesktopType>
void timesOutWhenNobodyPastes(DesktopType &desktop, TargetProcess &target)
{
    typename DesktopType::Timeouts timeouts;
    timeouts.pasteMs = 300;
    desktop.setTimeouts(timeouts);

    desktop.clearClipboard();
    desktop.setClipboardText(QStringLiteral("nobody takes this"));
    desktop.appActivate(target.caption());
    try {
        desktop.sendKeys(QStringLiteral("^v"), true);
        QFAIL("no timeout raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), DesktopError::PasteTimeout);
        QVERIFY2(error.description().contains(QLatin1String("300 ms")), qPrintable(error.description()));
    }
    QVERIFY(!desktop.isBusy());
    desktop.clearClipboard();
    QCOMPARE(target.pastes(), 0);
}

} // namespace DesktopContract
