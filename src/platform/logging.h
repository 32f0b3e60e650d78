// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The program's log, by area. Warnings and information are shown by default,
// debug lines are off until switched on, e.g.
//   QT_LOGGING_RULES="kodalin.desktop.debug=true" kodalin
// Categories used only above this layer are declared in that layer's logging.h.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)  // kodalin.desktop: X11 windows, keystrokes, clipboard
Q_DECLARE_LOGGING_CATEGORY(lcDatabase) // kodalin.database: the SQLite snippet database
Q_DECLARE_LOGGING_CATEGORY(lcRtf)      // kodalin.rtf: reading and writing page files
Q_DECLARE_LOGGING_CATEGORY(lcShell)    // kodalin.shell: opening files, starting programs
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // kodalin.app: the process: signals, the --insert socket, ending
