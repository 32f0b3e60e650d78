// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The line break of inserted text. Pages are plain text with "\n" between
// lines, so the lines the program composes around them (event lines, the
// template) use the same: one convention per insertion, the one of the
// desktop's programs. (Windows programs under Wine get CR LF from Wine's
// clipboard bridge.)
inline const QString insertLineBreak = QStringLiteral("\n");
