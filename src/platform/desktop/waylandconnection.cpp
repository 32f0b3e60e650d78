// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/waylandconnection.h"

#include "platform/logging.h"

#include <QSocketNotifier>

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

WaylandConnection::WaylandConnection()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        m_failure = WaylandConnection::tr("There is no Wayland session (WAYLAND_DISPLAY is not set).");
        return;
    }
    m_display = wl_display_connect(nullptr);
    if (!m_display) {
        m_failure = WaylandConnection::tr("The Wayland compositor \"%1\" cannot be reached: %2.")
                        .arg(QString::fromLocal8Bit(name), QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    static const wl_registry_listener registryListener = {&WaylandConnection::onGlobal,
                                                          &WaylandConnection::onGlobalRemoved};
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, this);
    if (!roundtrip())
        return;
    if (!m_seat) {
        m_failure = WaylandConnection::tr("The Wayland compositor has no seat (keyboard and clipboard) for Kodalin.");
    } else if (!m_dataControl) {
        m_failure = WaylandConnection::tr("The Wayland compositor offers no clipboard control (the wlroots "
                                          "data-control protocol), so Kodalin cannot put text on the clipboard for "
                                          "another program.");
    } else if (!m_keyboards) {
        m_failure = WaylandConnection::tr("The Wayland compositor offers no virtual keyboard (the virtual-keyboard "
                                          "protocol), so Kodalin cannot press the paste keys in another program.");
    }
    m_notifier = std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { readEvents(); });
}

WaylandConnection::~WaylandConnection()
{
    m_notifier.reset();
    if (m_keyboards)
        zwp_virtual_keyboard_manager_v1_destroy(m_keyboards);
    if (m_dataControl)
        zwlr_data_control_manager_v1_destroy(m_dataControl);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
}

void WaylandConnection::onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface,
                                 uint32_t version)
{
    auto *self = static_cast<WaylandConnection *>(data);
    self->m_globals.insert(QByteArray(interface), {name, version});
    // Version 1 of each has all that is used here.
    if (!self->m_seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        self->m_seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (!self->m_dataControl && std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        self->m_dataControl = static_cast<zwlr_data_control_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    } else if (!self->m_keyboards && std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        self->m_keyboards = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}

void WaylandConnection::onGlobalRemoved(void *data, wl_registry *, uint32_t name)
{
    // A seat that goes away ends the data device ("finished"), which the
    // clipboard notices; the window list ends with "finished" too.
    auto *self = static_cast<WaylandConnection *>(data);
    for (auto it = self->m_globals.begin(); it != self->m_globals.end(); ++it) {
        if (it->name == name) {
            self->m_globals.erase(it);
            return;
        }
    }
}

uint32_t WaylandConnection::offered(const wl_interface &interface) const
{
    return m_globals.value(QByteArray(interface.name)).version;
}

void *WaylandConnection::bind(const wl_interface &interface, uint32_t version)
{
    const Global global = m_globals.value(QByteArray(interface.name));
    if (!m_registry || !global.version)
        return nullptr;
    return wl_registry_bind(m_registry, global.name, &interface, std::min(version, global.version));
}

bool WaylandConnection::broken()
{
    if (!m_display)
        return true;
    const int error = wl_display_get_error(m_display);
    if (!error)
        return false;
    if (m_failure.isEmpty()) {
        const wl_interface *interface = nullptr;
        uint32_t id = 0;
        const uint32_t code = wl_display_get_protocol_error(m_display, &interface, &id);
        m_failure = error == EPROTO
                        ? WaylandConnection::tr("The Wayland compositor refused a request of Kodalin's (%1 error %2).")
                              .arg(QLatin1String(interface ? interface->name : "unknown"))
                              .arg(code)
                        : WaylandConnection::tr("The connection to the Wayland compositor broke: %1.")
                              .arg(QString::fromLocal8Bit(std::strerror(error)));
        qCWarning(lcDesktop, "%s", qPrintable(m_failure));
    }
    if (m_notifier)
        m_notifier->setEnabled(false);
    return true;
}

void WaylandConnection::readEvents()
{
    if (broken())
        return;
    // The notifier says there is something to read: read it without blocking,
    // then handle it.
    while (wl_display_prepare_read(m_display) != 0)
        wl_display_dispatch_pending(m_display);
    if (wl_display_read_events(m_display) == 0)
        wl_display_dispatch_pending(m_display);
    wl_display_flush(m_display);
    broken();
}

bool WaylandConnection::roundtrip()
{
    if (broken())
        return false;
    return wl_display_roundtrip(m_display) >= 0 && !broken();
}

bool WaylandConnection::flush()
{
    if (broken())
        return false;
    // A full socket (EAGAIN) sends the rest with the next flush or round trip.
    return (wl_display_flush(m_display) >= 0 || errno == EAGAIN) && !broken();
}
