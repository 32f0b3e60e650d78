// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/bar/systray.h"

#include <QObject>
#include <QStringList>

// Writes every event the tray component raises as one line ("down 1",
// "up 2", "move", "double 1", "menu 3 Setup"), so a test compares the exact
// sequence.
class SysTrayEventLog : public QObject
{
public:
    explicit SysTrayEventLog(SysTray &tray)
    {
        connect(&tray, &SysTray::SysTrayMouseDown, this, [this](int b) { lines << QStringLiteral("down %1").arg(b); });
        connect(&tray, &SysTray::SysTrayMouseUp, this, [this](int b) { lines << QStringLiteral("up %1").arg(b); });
        connect(&tray, &SysTray::SysTrayMouseMove, this, [this] { lines << QStringLiteral("move"); });
        connect(&tray, &SysTray::SysTrayDoubleClick, this,
                [this](int b) { lines << QStringLiteral("double %1").arg(b); });
        connect(&tray, &SysTray::MenuClick, this,
                [this](int i, const QString &key) { lines << QStringLiteral("menu %1 %2").arg(i).arg(key); });
    }

    QStringList lines;
};
