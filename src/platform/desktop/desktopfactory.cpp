// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktopfactory.h"

#include "platform/desktop/waylandconnection.h"
#include "platform/desktop/wlrootsdesktop.h"
#include "platform/desktop/x11desktop.h"
#include "platform/logging.h"

#include <QFileInfo>

#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

DesktopFactory::Session DesktopFactory::currentSession()
{
    Session session;
    session.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    session.swaySocket = qEnvironmentVariable("SWAYSOCK");
    session.swaySocketExists = !session.swaySocket.isEmpty() && QFileInfo(session.swaySocket).exists();
    if (!session.waylandDisplay.isEmpty() && !session.swaySocketExists) {
        const WaylandConnection wayland;
        session.toplevelProtocols
            = wayland.failure().isEmpty() && wayland.offered(zwlr_foreign_toplevel_manager_v1_interface) != 0;
        if (!session.toplevelProtocols)
            qCDebug(lcDesktop, "the Wayland compositor is not a wlroots one with all that Kodalin needs: %s",
                    qPrintable(wayland.failure().isEmpty() ? QStringLiteral("no foreign-toplevel protocol")
                                                           : wayland.failure()));
    }
    return session;
}

DesktopFactory::Kind DesktopFactory::choose(const Session &session)
{
    // A SWAYSOCK left over from a session that has ended names no socket.
    if (session.waylandDisplay.isEmpty())
        return Kind::X11;
    if (session.swaySocketExists)
        return Kind::Wlroots;
    if (session.toplevelProtocols)
        return Kind::WlrootsToplevel;
    return Kind::X11;
}

std::unique_ptr<Desktop> DesktopFactory::create(Kind kind)
{
    if (kind == Kind::Wlroots) {
        qCDebug(lcDesktop, "a sway session: windows through sway's IPC, clipboard and keys through Wayland");
        return std::make_unique<WlrootsDesktop>(WlrootsDesktop::Windows::SwayIpc);
    }
    if (kind == Kind::WlrootsToplevel) {
        qCDebug(lcDesktop, "a wlroots session: windows through the foreign-toplevel protocol, clipboard and keys "
                           "through Wayland");
        return std::make_unique<WlrootsDesktop>(WlrootsDesktop::Windows::ForeignToplevel);
    }
    return std::make_unique<X11Desktop>();
}
