// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The comment and error-handler skeleton that the Button Bar's image
// inserts: a Visual Basic procedure body, 20 lines, each ended by a line
// break.
namespace Template {
QString text();
}
