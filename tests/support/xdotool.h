// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// xdotool on the test display, as a user's hands. Every call ends within its
// time limit, so a window that never comes cannot hang a test.
namespace Xdotool {

// Runs xdotool and returns its output lines. A failure (it did not start,
// did not finish in time or exited with an error) fails the running test
// with the command and what xdotool said.
QStringList run(const QStringList &arguments, int timeoutMs = 10000);
// The visible windows that a search with these options finds; none is no
// failure, and a failed search is a warning.
QStringList visibleWindows(const QStringList &search);
QStringList windowsTitled(const QString &title); // exactly so
QStringList windowsOf(qint64 pid);
// A window's title; empty, with a warning, when it has gone meanwhile.
QString windowName(const QString &window);
// Activates the window and presses Return, a box's default button. The box
// may close on its own meanwhile, so a failure is only a warning here.
void pressReturn(const QString &window);
// Presses Return in the first visible window titled exactly so, if one is up.
void answerBox(const QString &title);

} // namespace Xdotool
