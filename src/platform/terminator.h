// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

// Ends the program at once: no further handlers run and nothing is saved.
class Terminator
{
public:
    virtual ~Terminator() = default;
    virtual void terminateNow() = 0;
};

// The real one: runs the registered releases (the single-instance lock, the
// insertion socket) and ends the process.
class ProcessTerminator : public Terminator
{
public:
    // Releases run last registered first, as destructors would.
    void addRelease(std::function<void()> release) { m_releases.push_back(std::move(release)); }
    [[noreturn]] void terminateNow() override;

private:
    std::vector<std::function<void()>> m_releases;
};
