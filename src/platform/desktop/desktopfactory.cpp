// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktopfactory.h"

#include "platform/desktop/wlrootsdesktop.h"
#include "platform/desktop/x11desktop.h"
#include "platform/logging.h"

#include <QFileInfo>

DesktopFactory::Session DesktopFactory::currentSession()
{
    Session session;
    session.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    session.swaySocket = qEnvironmentVariable("SWAYSOCK");
    session.swaySocketExists = !session.swaySocket.isEmpty() && QFileInfo(session.swaySocket).exists();
    return session;
}

DesktopFactory::Kind DesktopFactory::choose(const Session &session)
{
    // A SWAYSOCK left over from a session that has ended names no socket.
    if (!session.waylandDisplay.isEmpty() && session.swaySocketExists)
        return Kind::Wlroots;
    return Kind::X11;
}

std::unique_ptr<Desktop> DesktopFactory::create(Kind kind)
{
    if (kind == Kind::Wlroots) {
        qCDebug(lcDesktop, "a sway session: windows through sway's IPC, clipboard and keys through Wayland");
        return std::make_unique<WlrootsDesktop>();
    }
    return std::make_unique<X11Desktop>();
}
