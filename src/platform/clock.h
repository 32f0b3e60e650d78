// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>

// Time as the program sees it; tests substitute their own.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
    int secondsSinceMidnight() const { return now().time().msecsSinceStartOfDay() / 1000; }
    // How often a wait looks at the clock while no event comes.
    virtual int pollIntervalMs() const { return 50; }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
