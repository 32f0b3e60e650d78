// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/x11activationwatch.h"

#include "platform/desktop/x11errortrap.h"
#include "platform/logging.h"

#include <X11/Xlib.h>

X11ActivationWatch::X11ActivationWatch(Display *display, WindowId window)
    : m_display(display)
    , m_window(window)
{
    X11ErrorTrap trap(m_display);
    XSelectInput(m_display, DefaultRootWindow(m_display), PropertyChangeMask); // _NET_ACTIVE_WINDOW
    XSelectInput(m_display, m_window, FocusChangeMask);
    if (trap.failed()) {
        // The wait still ends at its time limit; it only wakes later.
        qCWarning(lcDesktop, "watching window 0x%lx for its activation failed: %s",
                  static_cast<unsigned long>(m_window), qPrintable(trap.errors()));
    }
}

X11ActivationWatch::~X11ActivationWatch()
{
    X11ErrorTrap trap(m_display); // the window may be gone by now
    XSelectInput(m_display, m_window, NoEventMask);
    XSelectInput(m_display, DefaultRootWindow(m_display), NoEventMask);
    if (trap.failed())
        qCDebug(lcDesktop, "no longer watching window 0x%lx: %s", static_cast<unsigned long>(m_window),
                qPrintable(trap.errors()));
    discardEvents();
}

int X11ActivationWatch::socket() const
{
    return ConnectionNumber(m_display);
}

bool X11ActivationWatch::discardEvents()
{
    bool any = false;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        any = true;
    }
    return any;
}

bool X11ActivationWatch::hasQueuedEvents() const
{
    return XEventsQueued(m_display, QueuedAlready) > 0;
}
