// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument as RTF that Windows rich-edit controls and WordPad read, and
// that RtfReader reads back with the same fonts, sizes, bold, italic, underline,
// strike-out, colours, highlight, paragraph indents, spacing and alignment
// (measures convert as RtfUnits describes). Text is written in code page 1252 with
// \'hh escapes, and every character cp1252 lacks as \uN with a '?' fallback.
// Images are not written.
//
// Properties a character format leaves unset are written with the values of the
// document's default font, so the file never depends on the reader's defaults.
class RtfWriter
{
public:
    static QByteArray write(const QTextDocument &document);
};
