// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Looks, before the GUI toolkit starts, at what it would show windows on:
// the toolkit ends the whole process when it finds no display.
namespace DisplayProbe {
// Can the X display of this name ("" : DISPLAY's) be opened?
bool x11Opens(const QString &name);
// Does the Wayland compositor of this name (WAYLAND_DISPLAY's value) answer?
bool waylandOpens(const QString &name);
// Is the toolkit's plugin for this platform ("wayland", "xcb") installed?
bool hasPlatformPlugin(const QString &platform);
}
