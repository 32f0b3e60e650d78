// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Clock;

// Waits a number of whole seconds by the clock while the user interface keeps
// handling events; crossing midnight does not stop it.
class Waiter
{
public:
    explicit Waiter(const Clock &clock);
    void wait(int seconds) const;
    // Also ends as soon as over() is true (the user dismissed what is shown).
    void wait(int seconds, const std::function<bool()> &over) const;

private:
    const Clock &m_clock;
};
