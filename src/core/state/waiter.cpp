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

namespace {
constexpr int secondsPerDay = 86400;

// Seconds from start until now by the clock, start moved back a day when
// midnight has passed since.
int secondsSince(const Clock &clock, int &start)
{
    const int now = clock.secondsSinceMidnight();
    if (now < start)
        start -= secondsPerDay;
    return now - start;
}
} // namespace

void Waiter::wait(int seconds) const
{
    wait(seconds, [] { return false; });
}

void Waiter::wait(int seconds, const std::function<bool()> &over) const
{
    if (seconds < 1 || over())
        return;
    int start = m_clock.secondsSinceMidnight();
    // Wakes the loop regularly so the clock is read even when no event comes.
    QTimer tick;
    tick.start(m_clock.pollIntervalMs());
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (over() || secondsSince(m_clock, start) >= seconds)
            return;
    }
}

void Waiter::after(int seconds, QObject *context, std::function<void()> done, std::function<bool()> over) const
{
    auto *tick = new QTimer(context);
    QObject::connect(tick, &QTimer::timeout, context,
                     [tick, seconds, &clock = m_clock, start = m_clock.secondsSinceMidnight(), done, over]() mutable {
                         if (seconds >= 1 && !over() && secondsSince(clock, start) < seconds)
                             return;
                         tick->stop();
                         tick->deleteLater();
                         done();
                     });
    tick->start(m_clock.pollIntervalMs());
}
