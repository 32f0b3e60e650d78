// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QString>

#include <memory>

// Picks the desktop services for the session the program starts in: sway's
// (WlrootsDesktop) where a sway session announces itself, reaching native
// Wayland and XWayland programs alike; X11's (X11Desktop) everywhere else,
// which under another Wayland compositor (GNOME, KDE) reaches the programs
// that run through XWayland.
class DesktopFactory
{
public:
    enum class Kind { X11, Wlroots };

    // What the environment says about the session.
    struct Session
    {
        QString waylandDisplay; // WAYLAND_DISPLAY
        QString swaySocket;     // SWAYSOCK
        bool swaySocketExists = false;
    };

    static Session currentSession();
    static Kind choose(const Session &session);
    static std::unique_ptr<Desktop> create(Kind kind);
    // For the session the program runs in.
    static std::unique_ptr<Desktop> create() { return create(choose(currentSession())); }
};
