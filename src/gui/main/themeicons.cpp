// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/themeicons.h"

#include "gui/main/themeiconengine.h"

#include <QFile>

static void initIconResources()
{
    // The resources live in this static library: register them before use.
    Q_INIT_RESOURCE(icons);
}

namespace ThemeIcons {

QIcon fallback(const QString &standardName)
{
    initIconResources();
    QIcon icon;
    for (int size : {24, 48}) {
        const QString file = QStringLiteral(":/icons/actions/%1/%2.png").arg(size).arg(standardName);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

QIcon icon(const QString &standardName)
{
    return QIcon(new ThemeIconEngine(standardName));
}

} // namespace ThemeIcons
