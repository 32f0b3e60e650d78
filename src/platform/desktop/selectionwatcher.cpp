// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/selectionwatcher.h"

#include "platform/logging.h"

#include <QByteArray>
#include <QTimer>
#include <QWindow>

#include "platform/desktop/x11resource.h"

#include <cstring>
#include <utility>

SelectionWatcher::SelectionWatcher(xcb_connection_t *connection)
    : m_connection(connection)
{
    m_resourceIdMask = xcb_get_setup(m_connection)->resource_id_mask;
    m_resourceIdBase = xcb_get_setup(m_connection)->resource_id_base;
    m_clipboard = internAtom("CLIPBOARD");
    m_targets = internAtom("TARGETS");
    m_timestamp = internAtom("TIMESTAMP");
}

SelectionWatcher::~SelectionWatcher() = default;

xcb_atom_t SelectionWatcher::internAtom(const char *name) const
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(m_connection, false, static_cast<uint16_t>(std::strlen(name)), name);
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    if (!reply) {
        qCWarning(lcDesktop, "interning the X atom %s failed", name);
        return XCB_ATOM_NONE;
    }
    return reply->atom;
}

bool SelectionWatcher::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    bool activity = false;
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_REQUEST: {
        const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
        if (request->selection != m_clipboard)
            break;
        // The list of formats is answered without our text: only data requests count.
        if (request->target != m_targets && request->target != m_timestamp)
            m_pendingRequestor = request->requestor;
        activity = true;
        break;
    }
    case XCB_SELECTION_CLEAR:
        activity = static_cast<const xcb_selection_clear_event_t *>(message)->selection == m_clipboard;
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (m_watched && notify->window == m_watched && notify->state == XCB_PROPERTY_DELETE) {
            ++m_progress;
            activity = true;
        } else if (m_timeWait && notify->window == m_timeWindow->winId() && notify->atom == m_timeMark) {
            // Qt takes the time over right after this filter.
            QMetaObject::invokeMethod(
                m_timeWindow.get(),
                [this] {
                    m_timeSeen = true;
                    if (m_timeWait)
                        m_timeWait->quit();
                },
                Qt::QueuedConnection);
        }
        break;
    }
    default:
        break;
    }
    if (activity && m_onActivity)
        m_onActivity();
    return false; // Qt handles everything as usual
}

bool SelectionWatcher::ownsClipboard() const
{
    XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr));
    return reply && reply->owner != XCB_NONE && clientOf(reply->owner) == clientOf(m_resourceIdBase);
}

bool SelectionWatcher::catchUpWithServerTime(int timeoutMs)
{
    if (!m_timeWindow) {
        m_timeWindow = std::make_unique<QWindow>();
        m_timeWindow->create();
        m_timeMark = internAtom("_KODALIN_TIME_MARK");
    }
    const auto window = static_cast<xcb_window_t>(m_timeWindow->winId());
    QEventLoop loop;
    m_timeWait = &loop;
    m_timeSeen = false;
    // Appending nothing changes nothing but the time the server reports.
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, window, m_timeMark, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(m_connection);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_timeWait = nullptr;
    xcb_delete_property(m_connection, window, m_timeMark);
    xcb_flush(m_connection);
    if (!m_timeSeen)
        qCWarning(lcDesktop, "the X server did not report the time within %d ms", timeoutMs);
    return m_timeSeen;
}

WindowId SelectionWatcher::takePendingRequestor()
{
    const WindowId requestor = m_pendingRequestor;
    m_pendingRequestor = 0;
    return requestor;
}

void SelectionWatcher::watch(WindowId requestor)
{
    m_watched = requestor;
}

bool SelectionWatcher::incrementalTransferRunning(WindowId requestor) const
{
    const auto cookie = xcb_get_window_attributes(m_connection, static_cast<xcb_window_t>(requestor));
    xcb_generic_error_t *error = nullptr;
    XcbReply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(m_connection, cookie, &error));
    XcbReply<xcb_generic_error_t> ownedError(error);
    if (!reply)
        return false; // the requestor window is gone, and the transfer with it
    return reply->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE;
}
