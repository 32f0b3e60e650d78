// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The programs' windows as a Wayland compositor tells them: listed, focused,
// closed, and every change of the focus reported. WlrootsDesktop uses it for
// the windows and does the clipboard and the keys itself. sway's IPC
// (SwayWindows) and the wlroots foreign-toplevel protocol (ToplevelWindows)
// are its two sources.
class CompositorWindows
{
public:
    struct Window
    {
        WindowId id = 0; // the compositor's, valid while the window lives
        QString caption;
        bool own = false; // one of Kodalin's own windows
        bool focused = false;
    };
    using FocusHandler = std::function<void(const Window &)>;

    virtual ~CompositorWindows() = default;

    // Empty when windows can be listed and focused, else one sentence why not.
    virtual QString failure() const = 0;
    // The window for messages: its caption and what the compositor calls it.
    virtual QString describe(const Window &window) const = 0;
    // The windows now, most recently focused first; nothing, with the reason
    // in why, when the compositor could not be asked.
    virtual std::optional<QList<Window>> windows(QString *why) = 0;
    // Asks the compositor to give the window the keyboard focus; empty when
    // it took the request, else the whole sentence on why not. The focus
    // itself is reported to the focus handler.
    virtual QString focus(const Window &window) = 0;
    // Asks the window to close, as its close box would; false on failure.
    virtual bool close(WindowId window) = 0;
    // Shows one of our own windows (Qt's id for it) on every workspace, or
    // on the shown one again; false where the compositor cannot.
    virtual bool setOnAllWorkspaces(WindowId qtWindow, bool all) = 0;
    // Called with the window that got the keyboard focus, whenever one does
    // (while Qt's event loop runs, or during a call of this class).
    virtual void setFocusHandler(FocusHandler handler) = 0;
};
