// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/keystroke.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Reads the SendKeys notation:
//   %  Alt, ^ Ctrl, + Shift for the next key or a parenthesised group "+(ab)"
//   ~  Enter
//   {NAME} a named key (case-insensitive): TAB ENTER ESC/ESCAPE BACKSPACE/BS/BKSP
//          DELETE/DEL INSERT/INS HOME END PGUP PGDN UP DOWN LEFT RIGHT F1..F16
//          BREAK CAPSLOCK NUMLOCK SCROLLLOCK PRTSC HELP
//   {x}    the character x itself, for the special ones: {+} {^} {%} {~} {(} {)} {{} {}}
//   {x n}  x (a name or a character) n times
// Other characters are typed as themselves; tab and line break characters
// press Tab and Enter.
//
// A letter pressed together with Ctrl or Alt addresses the key, not the
// character: "%E" is Alt+e (an "&Edit" menu listens to that; Alt+Shift+E would
// not open it) and "^V" is Ctrl+v. So does the one letter right after an
// Alt+letter, the mnemonic of an item in the menu that just opened: "%EP" is
// Alt+e, then p (GTK menus ignore Shift+p; Qt menus take either). Other
// letters keep their case, so "Hello" and "%E{DOWN}Hello" type "Hello"; the
// letters of a deeper submenu are written in lower case: "%vtb".
//
// A malformed string (unclosed brace or group, unknown name, bad count, a
// modifier without a key) raises RuntimeError 5 naming the fault.
class KeystrokeParser
{
    Q_DECLARE_TR_FUNCTIONS(KeystrokeParser)

public:
    static QList<KeyStroke> parse(const QString &keys);
};
