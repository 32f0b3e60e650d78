// SPDX-License-Identifier: GPL-3.0-or-later
#include "kodalinhome.h"

#include <QFile>

bool KodalinHome::create()
{
    // The settings of a user who inserts into another program.
    QMap<QString, QString> settings = {{"OtherProgWin", "e2e target"}, {"OtherProgName", "Target"}};
    for (const char *key : {"ErrorOff", "UseVB"})
        settings.insert(QLatin1String(key), "False");
    for (const char *key : {"AutoOn", "ISVertical", "NotOnTop"})
        settings.insert(QStringLiteral("Preferences/") + QLatin1String(key), "False");
    settings.insert("UseOther", "True");
    for (const char *key : {"AutoOff", "ISHorizontal", "OnTopOnOff"})
        settings.insert(QStringLiteral("Preferences/") + QLatin1String(key), "True");
    if (!isValid() || !writeSettings(settings) || !writePages())
        return false;
    QFile third(data() + QStringLiteral("/Tab3.txt"));
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20 "
                           "Third page \\'e4\\'f6\\'fc \\u8364?\\par\n{\\b Dim} x As Integer\\par\n}";
    return third.open(QIODevice::WriteOnly) && third.write(rtf) == rtf.size();
}

QProcessEnvironment KodalinHome::environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    return base;
}
