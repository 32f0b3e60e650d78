// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/activewindowtracker.h"

#include "platform/logging.h"

#include <QByteArray>

#include "platform/desktop/x11resource.h" // Xlib's macros after Qt's headers

#include <cstring>

ActiveWindowTracker::ActiveWindowTracker(xcb_connection_t *connection)
    : m_connection(connection)
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    m_ownClient = setup->resource_id_base;
    m_clientMask = ~setup->resource_id_mask;
    m_root = xcb_setup_roots_iterator(setup).data->root;
    static const char name[] = "_NET_ACTIVE_WINDOW";
    const auto cookie = xcb_intern_atom(m_connection, false, sizeof name - 1, name);
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    if (!reply) {
        qCWarning(lcDesktop, "interning the X atom %s failed; the last active window is not followed", name);
        return;
    }
    m_activeWindow = reply->atom;
    readActiveWindow(); // the window active when we started
}

bool ActiveWindowTracker::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_activeWindow)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->window == m_root && notify->atom == m_activeWindow)
            readActiveWindow();
    }
    return false; // Qt handles everything as usual
}

void ActiveWindowTracker::readActiveWindow()
{
    const auto cookie = xcb_get_property(m_connection, false, m_root, m_activeWindow, XCB_ATOM_WINDOW, 0, 1);
    xcb_generic_error_t *error = nullptr;
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, &error));
    XcbReply<xcb_generic_error_t> ownedError(error);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return; // no window manager, or none active
    xcb_window_t window = 0;
    std::memcpy(&window, xcb_get_property_value(reply.get()), sizeof window);
    if (!window || (window & m_clientMask) == m_ownClient)
        return; // nothing, or one of ours: the one before stays the last
    if (WindowId(window) != m_lastForeign)
        qCDebug(lcDesktop, "the active window is now 0x%x", window);
    m_lastForeign = window;
}
