// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/keystroke.h"

#include <QList>

// Keys meant for one of Kodalin's own windows: synthetic keystrokes from
// outside would come back to us through the window system while we wait for
// them, so they are given to the focused widget as Qt key events instead.
class OwnWindowKeys
{
public:
    // Sends them (wait) or posts them to the focused widget or window;
    // false when none of ours has the focus.
    static bool deliver(const QList<KeyStroke> &strokes, bool wait);
};
