// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <vector>

class QTextDocument;

// Rich text as RtfReader found it, held in plain values rather than in a
// QTextDocument: the text of the paragraphs and the formats of their runs.
// Unlike a document it may be made on any thread (Qt's text documents
// belong to the GUI thread), and it takes a fraction of a document's memory.
// build() turns it into a document, on the GUI thread, when one is needed.
class RtfContent
{
public:
    // Text that was not RTF: paragraphs separated by '\n', in the document's
    // default format.
    static RtfContent fromPlainText(QString text);

    // For the reader: a run of text in one format, and the end of the
    // paragraph that holds the runs since the previous end.
    void appendText(const QString &text, const QTextCharFormat &format);
    void endBlock(const QTextBlockFormat &blockFormat, const QTextCharFormat &markFormat);
    // Gives back the memory reserved for growth.
    void squeeze();

    // What QTextDocument::toPlainText() gives for the built document.
    QString plainText() const;
    // Replaces the document's content, not as an undoable edit, and leaves
    // the document unmodified.
    void build(QTextDocument &document) const;

    // Characters held, paragraph breaks included.
    qsizetype size() const { return m_text.size(); }

private:
    struct Run
    {
        int end;    // in m_text
        int format; // in m_charFormats
    };
    struct Block
    {
        int runEnd; // in m_runs
        int format; // in m_blockFormats
        int mark;   // in m_charFormats: the format of the paragraph mark
    };

    bool m_plain = false;
    // Paragraph texts, each after the first preceded by '\n' (which a run
    // never holds: the reader turns line structure into paragraphs).
    QString m_text;
    std::vector<Run> m_runs;
    std::vector<Block> m_blocks;
    QList<QTextCharFormat> m_charFormats;
    QList<QTextBlockFormat> m_blockFormats;
};
