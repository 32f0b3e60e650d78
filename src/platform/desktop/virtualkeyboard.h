// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/keystroke.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class WaylandConnection;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct zwp_virtual_keyboard_v1;

// A keyboard of Kodalin's own on the compositor's seat (the virtual-keyboard
// protocol), alive as long as this object: a seat without a keyboard gives
// no window the keyboard focus, so one made just for a keystroke would reach
// nothing. Its layout is its own: one key for each symbol it has to type,
// letters with both cases, and left Shift, Ctrl and Alt; a character outside
// it is added when first typed. So the user's layout (Russian, say) and
// modifiers held on the real keyboard change nothing.
class VirtualKeyboard
{
    Q_DECLARE_TR_FUNCTIONS(VirtualKeyboard)

public:
    explicit VirtualKeyboard(WaylandConnection &connection);
    ~VirtualKeyboard();
    VirtualKeyboard(const VirtualKeyboard &) = delete;
    VirtualKeyboard &operator=(const VirtualKeyboard &) = delete;

    // Empty while usable, else why not.
    QString failure() const;

    // Presses and releases each key, with its modifiers around it, in the
    // window that has the focus, and returns once the compositor has handled
    // them. Throws RuntimeError DesktopError::KeystrokesFailed when the
    // compositor refuses them or a key cannot be laid out.
    void type(const QList<KeyStroke> &strokes);

    // The layout for the given symbols (XKB text, keycodes from 9 on).
    static QByteArray layoutText(const QList<quint32> &keysyms);

private:
    struct KeyPress
    {
        quint32 keycode = 0; // XKB numbering
        bool shift = false;  // the symbol is on the second level
    };

    // Hands the compositor this layout; why not, or empty.
    QString useLayout(const QList<quint32> &keysyms);
    KeyPress find(quint32 keysym) const;
    void key(quint32 keycode, bool press);

    WaylandConnection &m_connection;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    xkb_state *m_state = nullptr; // what the compositor makes of our keys: the modifiers to announce
    QList<quint32> m_keysyms;     // laid out, in keycode order
    QString m_failure;
};
