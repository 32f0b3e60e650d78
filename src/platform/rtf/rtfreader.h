// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QTextDocument;
class RtfContent;

// What RtfReader::read made of its input.
struct RtfReadResult
{
    // False when the input was damaged (it ends inside an open group, or nests groups
    // deeper than any writer does); the document then holds all the text that could
    // be read, and errorString says what was wrong.
    bool ok = true;
    // False when the input was not RTF at all and was loaded as plain text.
    bool isRtf = true;
    QString errorString;
    // Set when the file used a code page this system has no converter for; its text
    // was read as code page 1252.
    int unavailableCodePage = 0;
};

// Reads the rich text that Windows rich-edit controls and WordPad write (and what
// RtfWriter writes) into a QTextDocument: text in its code pages and \u escapes,
// fonts, sizes, bold, italic, underline, strike-out, colours, highlight, paragraph
// indents, spacing and alignment. Pictures, objects and every destination the
// program has no use for are skipped. Measures convert as RtfUnits describes.
//
// Input that does not start with "{\rtf" is loaded as plain text, the way the
// rich-edit control's load does: UTF-8 when it is valid UTF-8, else code page 1252.
//
// The reader never fails hard: any byte sequence gives a document (possibly empty)
// in time linear in the input size.
class RtfReader
{
    Q_DECLARE_TR_FUNCTIONS(RtfReader)

public:
    // Replaces the document's content with the content of rtf.
    static RtfReadResult read(const QByteArray &rtf, QTextDocument &document);

    // What read() would put into a document, without one: safe on any thread.
    // RtfContent::build() makes the document of it later.
    static RtfContent parse(const QByteArray &rtf, RtfReadResult *result = nullptr);

    // The plain text that read() + QTextDocument::toPlainText() give, without building
    // a document: paragraphs and line breaks as "\n", no-break spaces as blanks.
    static QString toPlainText(const QByteArray &rtf, RtfReadResult *result = nullptr);

    // True when the data starts like an RTF file.
    static bool isRtf(const QByteArray &data);
};
