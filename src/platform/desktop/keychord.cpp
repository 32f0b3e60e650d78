// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/keychord.h"

#include <QChar>

KeyChord::KeyChord(const KeyStroke &stroke, bool secondLevel, bool capsLocked)
    : m_control((stroke.modifiers & KeyStroke::Control) || stroke.key == KeyStroke::Key::Break)
    , m_alt(stroke.modifiers & KeyStroke::Alt)
    , m_shift((stroke.modifiers & KeyStroke::Shift) || secondLevel)
{
    const bool letter = stroke.key == KeyStroke::Key::Character
                        && QChar::toUpper(stroke.character) != QChar::toLower(stroke.character);
    if (capsLocked && letter && !(stroke.modifiers & ~KeyStroke::Shift))
        m_shift = !m_shift;
}

void KeyChord::play(const std::function<void(Key key, bool press)> &key) const
{
    if (m_control)
        key(Key::Control, true);
    if (m_alt)
        key(Key::Alt, true);
    if (m_shift)
        key(Key::Shift, true);
    key(Key::Main, true);
    key(Key::Main, false);
    if (m_shift)
        key(Key::Shift, false);
    if (m_alt)
        key(Key::Alt, false);
    if (m_control)
        key(Key::Control, false);
}
