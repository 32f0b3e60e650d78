// SPDX-License-Identifier: GPL-3.0-or-later
#include "kodalinhome.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>

bool KodalinHome::create()
{
    if (!m_dir.isValid())
        return false;
    for (const QString &folder : {config(), runtime(), data()}) {
        if (!QDir().mkpath(folder))
            return false;
    }
    QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The settings of a user who inserts into another program.
    {
        QSettings settings(config() + "/Kodalin/Kodalin.ini", QSettings::IniFormat);
        settings.setValue("Settings/DefaultsWritten", "True");
        // Written with every save; a file without it was cut off.
        settings.setValue("Settings/Title", "[Kodalin  Comment/Code and Line Insertion]");
        const QStringList falses = {"ErrorOff", "UseVB", "AutoOn", "ISVertical", "NotOnTop"};
        const QStringList trues = {"UseOther", "AutoOff", "ISHorizontal", "OnTopOnOff"};
        for (const QString &key : falses)
            settings.setValue((key == "ErrorOff" || key == "UseVB" ? "" : "Preferences/") + key, "False");
        for (const QString &key : trues)
            settings.setValue((key == "UseOther" ? "" : "Preferences/") + key, "True");
        settings.setValue("Information/ErrorOn", "False");
        settings.setValue("OtherProgWin", "e2e target");
        settings.setValue("OtherProgName", "Target");
        for (const char *key : {"EventOn", "EventTwo", "BackupRem"})
            settings.setValue(QStringLiteral("Preferences/") + key, "0");
        settings.setValue("Preferences/BackDate", QDate::currentDate().toString(Qt::ISODate));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    // Pages as a Windows rich-edit control writes them.
    const auto page = [this](int n, const QByteArray &rtf) {
        QFile file(data() + QStringLiteral("/Tab%1.txt").arg(n));
        return file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size();
    };
    for (int n = 1; n <= 6; ++n) {
        if (!page(n, QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Page %1\\par}").arg(n).toLatin1()))
            return false;
    }
    return page(3, "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20 "
            "Third page \\'e4\\'f6\\'fc \\u8364?\\par\n{\\b Dim} x As Integer\\par\n}");
}

QProcessEnvironment KodalinHome::environment(QProcessEnvironment base) const
{
    base.insert("XDG_CONFIG_HOME", config());
    base.insert("XDG_RUNTIME_DIR", runtime());
    return base;
}
