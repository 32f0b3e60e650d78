// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/captionmatcher.h"
#include "platform/desktop/desktop.h"

#include <QList>
#include <QString>

typedef struct _XDisplay Display;

// Top-level windows of the X display: listing with captions, activation,
// focus, closing. With an EWMH window manager through its root properties and
// messages, without one through the window tree and input focus.
class X11Windows
{
public:
    explicit X11Windows(Display *display);

    // Managed (or, without a window manager, viewable) top-level windows with
    // their captions, topmost first.
    QList<CaptionMatcher::Window> topLevels();
    QString caption(WindowId window);
    // The process that owns the window by its _NET_WM_PID, 0 if unknown.
    qint64 processOf(WindowId window);

    bool hasWindowManager();
    WindowId activeWindow();   // _NET_ACTIVE_WINDOW, 0 if none or no window manager
    WindowId focusWindow();    // the X input focus, 0 if none / PointerRoot
    bool contains(WindowId ancestor, WindowId window); // window is ancestor or inside it
    // Is window the active window holding the input focus?
    bool isActivated(WindowId window);

    // Asks the window manager to activate the window (restoring it if
    // minimised); false if there is none or the request failed.
    bool requestActivation(WindowId window);
    // Without a window manager: map, raise and give the input focus directly.
    bool raiseAndFocus(WindowId window);

    // Workspaces: when the window lies on a workspace other than the shown
    // one, asks the window manager to show that workspace. True if it asked.
    bool showWorkspaceOf(WindowId window);
    // Asks the window manager to show the window on every workspace, or on
    // the shown one only.
    bool setOnAllWorkspaces(WindowId window, bool all);

    // WM_DELETE_WINDOW to the client if it takes it, else _NET_CLOSE_WINDOW.
    bool close(WindowId window);

private:
    unsigned long atom(const char *name);
    // A property of 32-bit values of the given type (empty when it has another).
    QList<unsigned long> longProperty(WindowId window, const char *property, unsigned long type);
    // The same three without an error trap of their own, for callers that
    // hold one around several questions.
    QList<unsigned long> readLongProperty(WindowId window, const char *property, unsigned long type);
    bool readHasWindowManager();
    QString readCaption(WindowId window);
    // A CARDINAL property's first value.
    bool cardinal(WindowId window, const char *property, unsigned long *value);
    bool sendToRoot(WindowId window, const char *messageType, long first, long second);
    QList<WindowId> windowListProperty(WindowId window, const char *property);

    Display *m_display;
};
