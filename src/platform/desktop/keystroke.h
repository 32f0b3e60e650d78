// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QList>
#include <QString>

// One key press and release, with the modifiers held around it.
struct KeyStroke
{
    enum Modifier { NoModifier = 0, Shift = 1, Control = 2, Alt = 4 };
    Q_DECLARE_FLAGS(Modifiers, Modifier)

    enum class Key {
        Character, // the character below
        Tab, Enter, Escape, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
        Up, Down, Left, Right, Break, CapsLock, NumLock, ScrollLock, PrintScreen, Help,
        F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16
    };

    Key key = Key::Character;
    char32_t character = 0;
    Modifiers modifiers;

    // The key's keysym, as X11 and XKB number them (a character's own one).
    quint32 keysym() const;

    // "Ctrl+Alt+Shift+" then the character or the key's name, e.g. "Alt+e", "Shift+Insert".
    QString toString() const;
    static QString toString(const QList<KeyStroke> &strokes); // joined by blanks

    bool operator==(const KeyStroke &other) const
    {
        return key == other.key && character == other.character && modifiers == other.modifiers;
    }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeyStroke::Modifiers)
