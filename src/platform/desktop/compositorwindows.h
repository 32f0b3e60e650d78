// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QList>
#include <QPoint>
#include <QString>

class QWindow;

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

    // Our own top-level window with Qt's id, or none.
    static QWindow *ownQtWindow(WindowId window);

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
    // One of our own windows (Qt's id for it), at once or, for a window the
    // compositor does not show yet, once it does; each false where the
    // compositor cannot. Given the keyboard focus:
    virtual bool focusOwnWindow(WindowId qtWindow) = 0;
    // floated, its top left corner (the compositor's border included) at
    // `topLeft`, or centred on the pointer when none is given:
    virtual bool placeOwnWindow(WindowId qtWindow, std::optional<QPoint> topLeft) = 0;
    // shown on every workspace, or on the shown one again:
    virtual bool setOnAllWorkspaces(WindowId qtWindow, bool all) = 0;
    // Where the compositor shows one of our windows, when it tells.
    virtual std::optional<QPoint> ownWindowPosition(WindowId qtWindow) = 0;
    // Called with the window that got the keyboard focus, whenever one does
    // (while Qt's event loop runs, or during a call of this class).
    virtual void setFocusHandler(FocusHandler handler) = 0;
};
