// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"

// A clock the test sets; with a step, every reading advances it, so loops that
// wait on the clock finish at once.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 12), QTime(10, 0)))
        : m_now(std::move(start))
    {
    }
    QDateTime now() const override
    {
        const QDateTime current = m_now;
        m_now = m_now.addMSecs(m_stepMs);
        return current;
    }
    int pollIntervalMs() const override { return 1; }
    void set(const QDateTime &when) { m_now = when; }
    void setStepMs(qint64 step) { m_stepMs = step; }

private:
    mutable QDateTime m_now;
    qint64 m_stepMs = 0;
};
