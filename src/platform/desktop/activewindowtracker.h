// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

// Follows, on Qt's own X connection, the window manager's active window
// (_NET_ACTIVE_WINDOW on the root window, whose property changes Qt listens
// to) and remembers the last one that belongs to another program: the window
// the user worked in before turning to Kodalin.
class ActiveWindowTracker : public QAbstractNativeEventFilter
{
public:
    explicit ActiveWindowTracker(xcb_connection_t *connection);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    WindowId lastForeignWindow() const { return m_lastForeign; }

private:
    void readActiveWindow();

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_activeWindow = 0;
    quint32 m_ownClient = 0; // the id part of our own windows
    quint32 m_clientMask = 0;
    WindowId m_lastForeign = 0;
};
