// SPDX-License-Identifier: GPL-3.0-or-later
// A Wayland compositor that offers the seat, data control and the virtual
// keyboard but no foreign-toplevel protocol (as cage and GNOME lack it): a
// minimal server in a thread of the test, whose objects ignore every
// request. The desktop services say why they cannot work, every call fails
// with that reason, and the factory keeps to X11.
#include "platform/desktop/desktopfactory.h"
#include "platform/desktop/wlrootsdesktop.h"
#include "waylandcontract.h"

#include <QTemporaryDir>
#include <QTest>

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"
#include <wayland-server-core.h>
#include <wayland-server-protocol.h>

#include <atomic>
#include <thread>

namespace {

// Takes every request and does nothing, but makes the objects it asks for,
// which do the same.
int ignore(const void *, void *target, uint32_t, const wl_message *message, wl_argument *arguments)
{
    auto *resource = static_cast<wl_resource *>(target);
    int argument = 0;
    for (const char *type = message->signature; *type; ++type) {
        if (*type == '?' || (*type >= '0' && *type <= '9'))
            continue;
        if (*type == 'n') {
            wl_resource *made = wl_resource_create(wl_resource_get_client(resource), message->types[argument],
                                                   wl_resource_get_version(resource), arguments[argument].n);
            wl_resource_set_dispatcher(made, &ignore, nullptr, nullptr, nullptr);
        }
        ++argument;
    }
    return 0;
}

void bind(wl_client *client, void *data, uint32_t version, uint32_t id)
{
    wl_resource *resource = wl_resource_create(client, static_cast<const wl_interface *>(data), int(version), id);
    wl_resource_set_dispatcher(resource, &ignore, nullptr, nullptr, nullptr);
}

class Compositor
{
public:
    explicit Compositor(const QString &socket)
        : m_display(wl_display_create())
    {
        for (const wl_interface *interface :
             {&wl_seat_interface, &zwlr_data_control_manager_v1_interface, &zwp_virtual_keyboard_manager_v1_interface})
            wl_global_create(m_display, interface, 1, const_cast<wl_interface *>(interface), &bind);
        m_listening = wl_display_add_socket(m_display, socket.toLocal8Bit().constData()) == 0;
        m_thread = std::thread([this] {
            wl_event_loop *loop = wl_display_get_event_loop(m_display);
            while (!m_stop) {
                wl_event_loop_dispatch(loop, 50);
                wl_display_flush_clients(m_display);
            }
        });
    }
    ~Compositor()
    {
        m_stop = true;
        m_thread.join();
        wl_display_destroy_clients(m_display);
        wl_display_destroy(m_display);
    }
    bool listening() const { return m_listening; }

private:
    wl_display *m_display;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}

class TestToplevelMissing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failsWithTheReason();
};

void TestToplevelMissing::failsWithTheReason()
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("wayland-test"));
    Compositor compositor(socket);
    QVERIFY(compositor.listening());
    qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
    qunsetenv("SWAYSOCK");

    const DesktopFactory::Session session = DesktopFactory::currentSession();
    QVERIFY(!session.toplevelProtocols);
    QCOMPARE(DesktopFactory::choose(session), DesktopFactory::Kind::X11);

    WlrootsDesktop desktop(WlrootsDesktop::Windows::ForeignToplevel);
    const Desktop::Availability availability = desktop.insertionAvailability();
    QVERIFY(!availability.available);
    QVERIFY2(availability.reason.contains(QLatin1String("foreign-toplevel")), qPrintable(availability.reason));
    WaylandContract::windowCallsFailWithTheReason(desktop);
}

QTEST_GUILESS_MAIN(TestToplevelMissing)
#include "test_toplevelmissing.moc"
