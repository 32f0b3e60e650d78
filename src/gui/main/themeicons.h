// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// Command icons by their standard freedesktop names ("edit-cut",
// "document-save"...): from the desktop's icon theme where it has the icon,
// otherwise from the set the program carries (resources/icons/actions), so
// each command shows its own symbol on any desktop.
namespace ThemeIcons {

QIcon icon(const QString &standardName);
// The program's own icon of that name (null when it carries none).
QIcon fallback(const QString &standardName);

} // namespace ThemeIcons
