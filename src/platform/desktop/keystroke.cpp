// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/keystroke.h"

#include <QStringList>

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
