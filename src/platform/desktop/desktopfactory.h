// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QString>

#include <memory>

// Picks the desktop services for the session the program starts in:
// WlrootsDesktop, reaching native Wayland and XWayland programs alike, with
// sway's IPC where a sway session announces itself, or with the
// foreign-toplevel protocol under another compositor that offers it and the
// other wlroots protocols (Wayfire, labwc, Hyprland, river, phoc); X11's
// (X11Desktop) everywhere else, which under another Wayland compositor
// (GNOME, KDE) reaches the programs that run through XWayland.
class DesktopFactory
{
public:
    enum class Kind { X11, Wlroots, WlrootsToplevel };

    // What the environment says about the session.
    struct Session
    {
        QString waylandDisplay; // WAYLAND_DISPLAY
        QString swaySocket;     // SWAYSOCK
        bool swaySocketExists = false;
        // The compositor offers the foreign-toplevel, data-control and
        // virtual-keyboard protocols (asked only without a sway socket).
        bool toplevelProtocols = false;
    };

    static Session currentSession();
    static Kind choose(const Session &session);
    static std::unique_ptr<Desktop> create(Kind kind);
    // For the session the program runs in.
    static std::unique_ptr<Desktop> create() { return create(choose(currentSession())); }
};
