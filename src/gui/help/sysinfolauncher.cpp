// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/sysinfolauncher.h"

#include <QProcess>
#include <QStandardPaths>

SysInfoLauncher::SysInfoLauncher()
    : m_finder([](const QString &name) { return QStandardPaths::findExecutable(name); })
    , m_starter([](const QString &program) { return QProcess::startDetached(program, QStringList()); })
{
}

QStringList SysInfoLauncher::knownPrograms()
{
    return {
        QStringLiteral("hardinfo2"),            // HardInfo 2: hardware and system summary
        QStringLiteral("hardinfo"),             // HardInfo (Debian 12's package)
        QStringLiteral("kinfocenter"),          // KDE Info Center
        QStringLiteral("gnome-system-monitor"), // GNOME
        QStringLiteral("plasma-systemmonitor"), // KDE Plasma 5.21 and later
        QStringLiteral("ksysguard"),            // older KDE
        QStringLiteral("mate-system-monitor"),  // MATE
        QStringLiteral("xfce4-taskmanager"),    // Xfce
        QStringLiteral("lxtask"),               // LXDE
        QStringLiteral("qps"),
        QStringLiteral("lshw-gtk"),             // hardware lister
    };
}

QString SysInfoLauncher::locate() const
{
    for (const QString &name : knownPrograms()) {
        const QString path = m_finder(name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

bool SysInfoLauncher::start() const
{
    const QString path = locate();
    return !path.isEmpty() && m_starter(path);
}
