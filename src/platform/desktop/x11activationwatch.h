// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

typedef struct _XDisplay Display;

// While it lives, the X server reports to our own connection every change of
// the window manager's active window and of the input focus in and out of one
// window, so that a wait for an activation wakes when something changed
// instead of asking the server over and over.
class X11ActivationWatch
{
public:
    X11ActivationWatch(Display *display, WindowId window);
    ~X11ActivationWatch();
    X11ActivationWatch(const X11ActivationWatch &) = delete;
    X11ActivationWatch &operator=(const X11ActivationWatch &) = delete;

    // The connection's socket: readable when the server sent something.
    int socket() const;
    // Reads what the server sent and drops the events: only the state after
    // them counts. True when there were any.
    bool discardEvents();
    // Has Xlib already read events (during a round trip) that were not yet dropped?
    bool hasQueuedEvents() const;

private:
    Display *m_display;
    WindowId m_window;
};
