// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/keystroke.h"

#include <QStringList>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {
const char *keyName(KeyStroke::Key key)
{
    static const char *const names[] = {
        "", "Tab", "Enter", "Escape", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
        "Up", "Down", "Left", "Right", "Break", "CapsLock", "NumLock", "ScrollLock", "PrintScreen", "Help",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15", "F16"};
    return names[static_cast<int>(key)];
}
}

quint32 KeyStroke::keysym() const
{
    switch (key) {
    case Key::Character:
        if ((character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff))
            return character; // Latin-1 keysyms are the code points
        return 0x01000000 | character;
    case Key::Tab: return XKB_KEY_Tab;
    case Key::Enter: return XKB_KEY_Return;
    case Key::Escape: return XKB_KEY_Escape;
    case Key::Backspace: return XKB_KEY_BackSpace;
    case Key::Delete: return XKB_KEY_Delete;
    case Key::Insert: return XKB_KEY_Insert;
    case Key::Home: return XKB_KEY_Home;
    case Key::End: return XKB_KEY_End;
    case Key::PageUp: return XKB_KEY_Prior;
    case Key::PageDown: return XKB_KEY_Next;
    case Key::Up: return XKB_KEY_Up;
    case Key::Down: return XKB_KEY_Down;
    case Key::Left: return XKB_KEY_Left;
    case Key::Right: return XKB_KEY_Right;
    case Key::Break: return XKB_KEY_Pause; // typed with Ctrl, as Break is on PC keyboards
    case Key::CapsLock: return XKB_KEY_Caps_Lock;
    case Key::NumLock: return XKB_KEY_Num_Lock;
    case Key::ScrollLock: return XKB_KEY_Scroll_Lock;
    case Key::PrintScreen: return XKB_KEY_Print;
    case Key::Help: return XKB_KEY_Help;
    default: return XKB_KEY_F1 + (static_cast<quint32>(key) - static_cast<quint32>(Key::F1));
    }
}

QString KeyStroke::toString() const
{
    QString text;
    if (modifiers & Control)
        text += QLatin1String("Ctrl+");
    if (modifiers & Alt)
        text += QLatin1String("Alt+");
    if (modifiers & Shift)
        text += QLatin1String("Shift+");
    if (key == Key::Character)
        text += QString::fromUcs4(&character, 1);
    else
        text += QLatin1String(keyName(key));
    return text;
}

QString KeyStroke::toString(const QList<KeyStroke> &strokes)
{
    QStringList parts;
    for (const KeyStroke &stroke : strokes)
        parts.append(stroke.toString());
    return parts.join(QLatin1Char(' '));
}
