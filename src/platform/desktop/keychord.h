// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/keystroke.h"

#include <functional>

// The keys that type one stroke on a keyboard: its modifiers held around the
// key. Ctrl also for Break (PC keyboards type it as Ctrl+Pause); Shift also
// when the symbol is on the key's second level, and the other way round for
// a letter typed alone while Caps Lock is on (which would invert its case).
class KeyChord
{
public:
    enum class Key { Control, Alt, Shift, Main };

    KeyChord(const KeyStroke &stroke, bool secondLevel, bool capsLocked);

    // Presses them in turn (Ctrl, Alt, Shift, the key) and lets go in reverse.
    void play(const std::function<void(Key key, bool press)> &key) const;

private:
    bool m_control = false;
    bool m_alt = false;
    bool m_shift = false;
};
