// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Finds out, before the GUI toolkit starts, whether the windows can be shown
// and on which platform: without a display the toolkit would abort the
// process with a message about its plugins instead of saying what is
// missing. Under Wayland with XWayland the program runs as an X11 client, so
// that it can reach the X11 programs it inserts into and serve them the
// clipboard.
class DisplayCheck
{
public:
    struct Situation
    {
        QString platform;   // -platform, else QT_QPA_PLATFORM; empty: the toolkit's choice
        QString display;    // -display, else DISPLAY
        QString wayland;    // WAYLAND_DISPLAY
    };
    struct Probes
    {
        std::function<bool(const QString &display)> x11Opens;
        std::function<bool(const QString &display)> waylandOpens;
        std::function<bool(const QString &platform)> hasPlugin;
    };
    struct Verdict
    {
        bool usable = false;
        // The platform to ask the toolkit for; empty: leave its choice.
        QString platform;
        // Why the windows cannot be shown, and what would help.
        QString message;
    };

    static Situation fromEnvironment(const QString &platformOption, const QString &displayOption);
    static Verdict check(const Situation &situation, const Probes &probes);
};
