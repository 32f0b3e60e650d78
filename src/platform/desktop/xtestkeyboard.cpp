// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/xtestkeyboard.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/keychord.h"
#include "platform/desktop/x11errortrap.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include <QDeadlineTimer>
#include <QStringList>

#include <poll.h>

#include "platform/desktop/x11resource.h"
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

XTestKeyboard::XTestKeyboard(Display *display)
    : m_display(display)
{
}

XTestKeyboard::~XTestKeyboard()
{
    if (m_scratch.isEmpty())
        return;
    X11ErrorTrap trap(m_display);
    KeySym none[2] = {NoSymbol, NoSymbol};
    for (unsigned char keycode : std::as_const(m_scratch))
        XChangeKeyboardMapping(m_display, keycode, 2, none, 1);
    if (trap.failed())
        qCWarning(lcDesktop, "giving back borrowed keycodes failed: %s", qPrintable(trap.errors()));
}

bool XTestKeyboard::available(Display *display)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return display && XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

bool XTestKeyboard::find(unsigned long keysym, int preferredGroup, Placement &placement)
{
    int minCode = 0, maxCode = 0;
    XDisplayKeycodes(m_display, &minCode, &maxCode);
    // The active group first, so that nothing is switched when the key is there.
    QList<int> order{preferredGroup};
    for (int group = 0; group < XkbNumKbdGroups; ++group) {
        if (group != preferredGroup)
            order.append(group);
    }
    for (int group : std::as_const(order)) {
        for (int level = 0; level < 2; ++level) {
            for (int code = minCode; code <= maxCode; ++code) {
                if (XkbKeycodeToKeysym(m_display, static_cast<KeyCode>(code), group, level) == keysym) {
                    placement = {static_cast<unsigned char>(code), group, level == 1};
                    return true;
                }
            }
        }
    }
    return false;
}

unsigned char XTestKeyboard::scratchKeycode(unsigned long keysym)
{
    if (const auto found = m_scratch.constFind(keysym); found != m_scratch.constEnd())
        return *found;
    int minCode = 0, maxCode = 0;
    XDisplayKeycodes(m_display, &minCode, &maxCode);
    int perCode = 0;
    XPtr<KeySym> map(XGetKeyboardMapping(m_display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode));
    if (!map)
        return 0;
    for (int code = maxCode; code >= minCode; --code) {
        bool unused = true;
        for (int i = 0; i < perCode && unused; ++i)
            unused = map.get()[(code - minCode) * perCode + i] == NoSymbol;
        bool borrowed = false;
        for (unsigned char taken : std::as_const(m_scratch))
            borrowed = borrowed || taken == code;
        if (!unused || borrowed)
            continue;
        KeySym symbols[2] = {keysym, keysym};
        X11ErrorTrap trap(m_display);
        XChangeKeyboardMapping(m_display, code, 2, symbols, 1);
        if (trap.failed()) {
            qCWarning(lcDesktop, "mapping keycode %d for a character failed: %s", code, qPrintable(trap.errors()));
            return 0;
        }
        m_scratch.insert(keysym, static_cast<unsigned char>(code));
        return static_cast<unsigned char>(code);
    }
    return 0;
}

void XTestKeyboard::key(unsigned char keycode, bool press)
{
    XTestFakeKeyEvent(m_display, keycode, press ? True : False, CurrentTime);
}

void XTestKeyboard::releaseHeldModifiers(int waitMs)
{
    XModifierKeymapPtr modifiers(XGetModifierMapping(m_display));
    if (!modifiers) {
        qCWarning(lcDesktop, "cannot read the modifier keys");
        return;
    }
    QList<unsigned char> modifierCodes;
    for (int i = 0; i < 8 * modifiers->max_keypermod; ++i) {
        if (modifiers->modifiermap[i])
            modifierCodes.append(modifiers->modifiermap[i]);
    }
    const auto heldNow = [&] {
        char keys[32] = {};
        XQueryKeymap(m_display, keys);
        QList<unsigned char> held;
        for (unsigned char code : std::as_const(modifierCodes)) {
            if ((keys[code / 8] & (1 << (code % 8))) && !held.contains(code))
                held.append(code);
        }
        return held;
    };
    QList<unsigned char> held = heldNow();
    if (!held.isEmpty()) {
        // Each change of the modifier state wakes the wait; nothing polls.
        XkbSelectEventDetails(m_display, XkbUseCoreKbd, XkbStateNotify, XkbModifierStateMask, XkbModifierStateMask);
        const QDeadlineTimer deadline(waitMs);
        // Looked at again after asking for the events: a release since the
        // first look would wake nothing.
        while (!(held = heldNow()).isEmpty() && !deadline.hasExpired()) {
            if (XPending(m_display) == 0) {
                pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
                poll(&connection, 1, int(deadline.remainingTime()));
            }
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
            }
        }
        XkbSelectEventDetails(m_display, XkbUseCoreKbd, XkbStateNotify, XkbModifierStateMask, 0);
    }
    if (held.isEmpty())
        return;
    QStringList names;
    X11ErrorTrap trap(m_display);
    for (unsigned char code : std::as_const(held)) {
        key(code, false);
        names.append(QString::fromLatin1(XKeysymToString(XkbKeycodeToKeysym(m_display, code, 0, 0))));
    }
    if (trap.failed())
        qCWarning(lcDesktop, "releasing held modifier keys failed: %s", qPrintable(trap.errors()));
    else
        qCWarning(lcDesktop, "released modifier keys still held after %d ms: %s", waitMs,
                  qPrintable(names.join(u' ')));
}

void XTestKeyboard::type(const QList<KeyStroke> &strokes)
{
    auto fail = [](const QString &what) {
        qCWarning(lcDesktop, "%s", qPrintable(what));
        throw RuntimeError(DesktopError::KeystrokesFailed, what, QStringLiteral("SendKeys"));
    };
    if (strokes.isEmpty())
        return;

    XkbStateRec state{};
    if (XkbGetState(m_display, XkbUseCoreKbd, &state) != Success)
        fail(XTestKeyboard::tr("The keyboard state of the X server cannot be read."));
    const int activeGroup = state.group;
    const bool capsLocked = state.locked_mods & LockMask;

    const unsigned char shiftCode = XKeysymToKeycode(m_display, XK_Shift_L);
    const unsigned char controlCode = XKeysymToKeycode(m_display, XK_Control_L);
    unsigned char altCode = XKeysymToKeycode(m_display, XK_Alt_L);
    if (!altCode)
        altCode = XKeysymToKeycode(m_display, XK_Meta_L);
    if (!shiftCode || !controlCode || !altCode)
        fail(XTestKeyboard::tr("The keyboard has no Shift, Ctrl or Alt key."));

    X11ErrorTrap trap(m_display);
    int lockedGroup = state.locked_group;
    for (const KeyStroke &stroke : strokes) {
        const unsigned long keysym = stroke.keysym();
        Placement placement;
        if (!find(keysym, activeGroup, placement)) {
            placement = {scratchKeycode(keysym), activeGroup, false};
            if (!placement.keycode)
                fail(XTestKeyboard::tr("The key %1 is not on the keyboard and no spare keycode is free for it.")
                         .arg(stroke.toString()));
        }
        if (placement.group != lockedGroup) {
            XkbLockGroup(m_display, XkbUseCoreKbd, static_cast<unsigned>(placement.group));
            lockedGroup = placement.group;
        }
        const unsigned char codes[] = {controlCode, altCode, shiftCode, placement.keycode};
        KeyChord(stroke, placement.shift, capsLocked).play([&](KeyChord::Key which, bool press) {
            key(codes[static_cast<int>(which)], press);
        });
    }
    if (lockedGroup != static_cast<int>(state.locked_group))
        XkbLockGroup(m_display, XkbUseCoreKbd, state.locked_group);
    if (trap.failed())
        fail(XTestKeyboard::tr("The X server refused the keystrokes %1: %2")
                 .arg(KeyStroke::toString(strokes), trap.errors()));
}
