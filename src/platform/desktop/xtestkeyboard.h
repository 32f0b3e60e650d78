// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/keystroke.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

typedef struct _XDisplay Display;

// Types key strokes into whatever window has the X input focus, through the
// XTEST extension. Finds each key in the current keyboard layout, switching
// to the group (layout) that has it while typing (a Russian layout has no
// "v" in its own group) and back afterwards; characters no group has are
// typed through a spare keycode that is mapped for them and given back when
// the keyboard goes.
class XTestKeyboard
{
    Q_DECLARE_TR_FUNCTIONS(XTestKeyboard)

public:
    explicit XTestKeyboard(Display *display);
    ~XTestKeyboard();
    XTestKeyboard(const XTestKeyboard &) = delete;
    XTestKeyboard &operator=(const XTestKeyboard &) = delete;

    static bool available(Display *display);

    // A modifier the user still holds (Ctrl-click on a button) would change
    // every key we type: wait up to waitMs for its release, then release it.
    void releaseHeldModifiers(int waitMs);

    // Throws RuntimeError DesktopError::KeystrokesFailed when the server
    // refuses the events or a key cannot be typed.
    void type(const QList<KeyStroke> &strokes);

private:
    struct Placement
    {
        unsigned char keycode = 0;
        int group = 0;
        bool shift = false; // second level
    };

    bool find(unsigned long keysym, int preferredGroup, Placement &placement);
    unsigned char scratchKeycode(unsigned long keysym);
    void key(unsigned char keycode, bool press);

    Display *m_display;
    QHash<unsigned long, unsigned char> m_scratch; // keysym -> borrowed keycode
};
