// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/pastekeys.h"

#include "platform/desktop/keystrokeparser.h"
#include "platform/runtimeerror.h"

QList<PasteKeys::Choice> PasteKeys::choices()
{
    return {
        {tr("Ctrl+V"), QStringLiteral("^v")},
        {tr("Ctrl+Shift+V (terminals)"), QStringLiteral("^+v")},
        {tr("Shift+Insert"), QStringLiteral("+{INSERT}")},
    };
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
        return tr("No paste keys were given.");
    try {
        if (KeystrokeParser::parse(keys).isEmpty())
            return tr("The paste keys \"%1\" press no key.").arg(keys);
    } catch (const RuntimeError &error) {
        return error.description();
    }
    return {};
}
