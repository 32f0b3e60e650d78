// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/waiter.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

Waiter::Waiter(const Clock &clock)
    : m_clock(clock)
{
}

void Waiter::wait(int seconds) const
{
    wait(seconds, [] { return false; });
}

void Waiter::wait(int seconds, const std::function<bool()> &over) const
{
    if (seconds < 1 || over())
        return;
    constexpr int secondsPerDay = 86400;
    int start = m_clock.secondsSinceMidnight();
    // Wakes the loop regularly so the clock is read even when no event comes.
    QTimer tick;
    tick.start(m_clock.pollIntervalMs());
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (over())
            return;
        const int now = m_clock.secondsSinceMidnight();
        if (now < start)
            start -= secondsPerDay;
        if (now - start >= seconds)
            return;
    }
}
