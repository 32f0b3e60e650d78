// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts the insertion tests send to a target and compare byte for byte.
namespace SampleTexts {

// Umlauts, the euro sign, CJK, emoji, and both kinds of line break.
inline QString nonAscii()
{
    return QString::fromUtf8("Grüße aus Köln: 20 € – 中文テキスト 😀🎉\r\nÅngström ñ ß\n");
}

// Lines of mixed text, size in UTF-8 bytes at least the given one.
inline QString big(qsizetype bytes)
{
    const QString line = QString::fromUtf8("Dim x As Integer ' äöü € 中文 😀 0123456789 abcdefghijklmnopqrstuvwxyz\r\n");
    const qsizetype lineBytes = line.toUtf8().size();
    QString text;
    text.reserve(bytes / lineBytes * line.size() + line.size());
    for (qsizetype size = 0; size < bytes; size += lineBytes)
        text += line;
    return text;
}

} // namespace SampleTexts
