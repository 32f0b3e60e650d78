// SPDX-License-Identifier: GPL-3.0-or-later
#include "programhome.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>

ProgramHome::ProgramHome()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    m_valid = m_dir.isValid();
    for (const QString &folder : {config(), runtime(), data()})
        m_valid = m_valid && QDir().mkpath(folder);
    m_valid = m_valid && QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

bool ProgramHome::writeSettings(const QMap<QString, QString> &more) const
{
    QSettings settings(config() + QStringLiteral("/Kodalin/Kodalin.ini"), QSettings::IniFormat);
    settings.setValue("Settings/DefaultsWritten", "True");
    // Written with every save; a file without it was cut off.
    settings.setValue("Settings/Title", "[Kodalin  Comment/Code and Line Insertion]");
    settings.setValue("Information/ErrorOn", "False");
    for (const char *key : {"EventOn", "EventTwo", "BackupRem"})
        settings.setValue(QStringLiteral("Preferences/") + QLatin1String(key), "0");
    settings.setValue("Preferences/BackDate", QDate::currentDate().toString(Qt::ISODate));
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool ProgramHome::writePages() const
{
    for (int n = 1; n <= 6; ++n) {
        QFile file(data() + QStringLiteral("/Tab%1.txt").arg(n));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Page %1\\par}")
                       .arg(n)
                       .toLatin1());
    }
    return true;
}
