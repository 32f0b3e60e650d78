// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QPointer>

#include <xcb/xcb.h>

#include <functional>
#include <memory>

class QWindow;

// Watches, on Qt's own X connection, the requests other clients make for the
// CLIPBOARD we own, so that a fetch of our text can be told to come from the
// target program rather than from a clipboard manager; and the property
// deletions by which a large (incremental) transfer advances.
class SelectionWatcher : public QAbstractNativeEventFilter
{
public:
    explicit SelectionWatcher(xcb_connection_t *connection);
    ~SelectionWatcher() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The requestor window of the latest data request not yet taken (0 if
    // none). Qt answers a request right after this filter saw it, so the
    // offer's retrieveData takes it.
    WindowId takePendingRequestor();
    void forgetPendingRequestor() { m_pendingRequestor = 0; }

    // The part of a window id that names its client.
    WindowId clientOf(WindowId window) const { return window & ~WindowId(m_resourceIdMask); }

    // Called, before Qt handles it, for each request for the CLIPBOARD, each
    // step of a watched transfer and the loss of the CLIPBOARD.
    void setActivityHandler(std::function<void()> handler) { m_onActivity = std::move(handler); }

    // Follows the property deletions on a requestor window.
    void watch(WindowId requestor);
    quint64 progress() const { return m_progress; }
    // Is Qt still sending an incremental transfer to the requestor? (Qt
    // listens for its property changes only meanwhile.)
    bool incrementalTransferRunning(WindowId requestor) const;

    // Sends what Qt has queued on its connection (the answer to the last
    // request may still sit in its buffer).
    void flush() const { xcb_flush(m_connection); }

    // Whether a window of this connection owns the CLIPBOARD, as the X
    // server says. (Qt's own answer stays yes when its claim came too late:
    // the server ignores a claim dated before the current owner's.)
    bool ownsClipboard() const;

    // Brings Qt's idea of the X server's time up to now, which Qt claims the
    // clipboard with: a property change on a window of Qt's makes the server
    // send an event with the current time, which Qt takes over. Waits for it
    // (at most timeoutMs); false when it did not come.
    bool catchUpWithServerTime(int timeoutMs = 1000);

private:
    xcb_atom_t internAtom(const char *name) const;

    xcb_connection_t *m_connection;
    quint32 m_resourceIdMask = 0;
    quint32 m_resourceIdBase = 0;
    xcb_atom_t m_clipboard = 0;
    xcb_atom_t m_targets = 0;
    xcb_atom_t m_timestamp = 0;
    WindowId m_pendingRequestor = 0;
    WindowId m_watched = 0;
    quint64 m_progress = 0;
    std::function<void()> m_onActivity;
    std::unique_ptr<QWindow> m_timeWindow; // never shown
    xcb_atom_t m_timeMark = 0;
    QPointer<QEventLoop> m_timeWait; // while waiting for the time
    bool m_timeSeen = false;
};
