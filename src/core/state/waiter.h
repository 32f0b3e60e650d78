// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Clock;
class QObject;

// Waits a number of whole seconds by the clock while the user interface keeps
// handling events; crossing midnight does not stop it.
class Waiter
{
public:
    explicit Waiter(const Clock &clock);
    void wait(int seconds) const;
    // Also ends as soon as over() is true (the user dismissed what is shown).
    void wait(int seconds, const std::function<bool()> &over) const;
    // The same wait without stopping the caller: done runs from the event
    // loop once the seconds have passed or over() is true, unless context
    // is gone by then.
    void after(int seconds, QObject *context, std::function<void()> done,
               std::function<bool()> over = [] { return false; }) const;

private:
    const Clock &m_clock;
};
