// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace WindowPlacement {
// Centres a window on its screen; a window larger than the screen goes to
// the top left corner, a minimised or maximised one stays where it is.
void centerForm(QWidget *window);
}
