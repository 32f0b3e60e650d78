// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Finds and starts a system-information program: the first of a table of
// well-known ones that is installed (looked up on PATH).
class SysInfoLauncher
{
public:
    // The full path of an executable found on PATH, or an empty string.
    using Finder = std::function<QString(const QString &name)>;
    // Starts a program detached from ours; false when it could not start.
    using Starter = std::function<bool(const QString &program)>;

    SysInfoLauncher();

    // In order of preference: hardware and system summaries first, then the
    // desktops' system monitors.
    static QStringList knownPrograms();

    void setFinder(Finder finder) { m_finder = std::move(finder); }
    void setStarter(Starter starter) { m_starter = std::move(starter); }

    // The path of the first known program installed, or empty.
    QString locate() const;
    // Starts the program locate() finds; false when none is installed or
    // it did not start.
    bool start() const;

private:
    Finder m_finder;
    Starter m_starter;
};
