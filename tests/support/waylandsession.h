// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// The headless sway session that scripts/wayland.sh starts for the tests
// labelled wayland, seen from a test: its sockets, the environment for a
// program on it, and sway's own view of it through swaymsg and wl-paste.
// Likewise, without sway's view, the headless phoc session it starts.
namespace WaylandSession {

// Points WAYLAND_DISPLAY, SWAYSOCK and DBUS_SESSION_BUS_ADDRESS at the test
// session and drops DISPLAY, as in a sway session without XWayland; false,
// with the reason, when there is none.
bool enter(QString *why);
// Whether the session's bar has a tray (a StatusNotifierItem host on its
// session bus).
bool hasTray();
// Points WAYLAND_DISPLAY at the test phoc session and drops SWAYSOCK and
// DISPLAY; false, with the reason, when there is none.
bool enterPhoc(QString *why);
// For a Qt program running natively on Wayland in it.
QProcessEnvironment nativeProgram();
// For a Qt program running through its XWayland; empty when that has none.
QProcessEnvironment xwaylandProgram();
// The caption of the window with the keyboard focus, empty if none has it.
QString focusedCaption();
// Focuses the first window with exactly this caption; false if sway did not.
bool focus(const QString &caption);
// Runs a command of sway's (as swaymsg does); false if sway refused it.
bool command(const QString &command);
// What a program pasting now gets (wl-paste, in either session), while this
// process's event loop runs (we may be the one serving it); offered is false
// when the clipboard is empty.
QByteArray paste(bool *offered = nullptr);

} // namespace WaylandSession
