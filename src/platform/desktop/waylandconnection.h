// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <memory>

class QSocketNotifier;
struct wl_display;
struct wl_interface;
struct wl_registry;
struct wl_seat;
struct zwlr_data_control_manager_v1;
struct zwp_virtual_keyboard_manager_v1;

// A connection of our own to the Wayland compositor named by WAYLAND_DISPLAY,
// beside Qt's (which may well be an X11 one through XWayland): the seat and
// the two wlroots interfaces that let a program without a focused window own
// the clipboard (data control) and type (virtual keyboard). Its events are
// read whenever Qt's event loop runs.
class WaylandConnection
{
    Q_DECLARE_TR_FUNCTIONS(WaylandConnection)

public:
    WaylandConnection();
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection &) = delete;
    WaylandConnection &operator=(const WaylandConnection &) = delete;

    // Empty when connected with everything needed, else one sentence on what is missing.
    const QString &failure() const { return m_failure; }

    wl_display *display() const { return m_display; }
    wl_seat *seat() const { return m_seat; }
    zwlr_data_control_manager_v1 *dataControl() const { return m_dataControl; }
    zwp_virtual_keyboard_manager_v1 *keyboards() const { return m_keyboards; }

    // The version of an interface the compositor offers, 0 when it offers none.
    uint32_t offered(const wl_interface &interface) const;
    // Binds a global the compositor offers (offered() is not 0) at the given
    // version, no higher than offered; the caller owns the proxy.
    void *bind(const wl_interface &interface, uint32_t version);

    // Sends what is queued and waits until the compositor has handled it,
    // handling the events that come meanwhile. False, with the reason in
    // failure(), when the connection has broken (a protocol error included).
    bool roundtrip();
    // Sends what is queued without waiting.
    bool flush();

private:
    static void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void onGlobalRemoved(void *data, wl_registry *registry, uint32_t name);
    void readEvents();
    bool broken();

    struct Global
    {
        uint32_t name = 0;
        uint32_t version = 0;
    };

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    zwlr_data_control_manager_v1 *m_dataControl = nullptr;
    zwp_virtual_keyboard_manager_v1 *m_keyboards = nullptr;
    QHash<QByteArray, Global> m_globals; // by interface name
    std::unique_ptr<QSocketNotifier> m_notifier;
    QString m_failure;
};
