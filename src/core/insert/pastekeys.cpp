// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/pastekeys.h"

#include "platform/desktop/keystrokeparser.h"
#include "platform/runtimeerror.h"

const QList<PasteKeys::Choice> &PasteKeys::choices()
{
    static const QList<Choice> list{
        {QStringLiteral("Ctrl+V"), QStringLiteral("^v")},
        {QStringLiteral("Ctrl+Shift+V (terminals)"), QStringLiteral("^+v")},
        {QStringLiteral("Shift+Insert"), QStringLiteral("+{INSERT}")},
    };
    return list;
}

QString PasteKeys::labelFor(const QString &keys)
{
    for (const Choice &choice : choices()) {
        if (choice.keys == keys)
            return choice.label;
    }
    return keys;
}

QString PasteKeys::keysFor(const QString &shown)
{
    const QString text = shown.trimmed();
    for (const Choice &choice : choices()) {
        if (choice.label.compare(text, Qt::CaseInsensitive) == 0)
            return choice.keys;
    }
    return text;
}

QString PasteKeys::problemWith(const QString &keys)
{
    if (keys.trimmed().isEmpty())
        return QStringLiteral("No paste keys were given.");
    try {
        if (KeystrokeParser::parse(keys).isEmpty())
            return QStringLiteral("The paste keys \"%1\" press no key.").arg(keys);
    } catch (const RuntimeError &error) {
        return error.description();
    }
    return {};
}
