// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfcontent.h"

#include <QTextCursor>
#include <QTextDocument>

RtfContent RtfContent::fromPlainText(QString text)
{
    RtfContent content;
    content.m_plain = true;
    content.m_text = std::move(text);
    return content;
}

namespace {
// The format's place in the list, added when it is not there yet. The
// reader shares one format object per state, so the comparison usually ends
// at the shared data; pages use few formats.
template <class Format>
int indexIn(QList<Format> &formats, const Format &format)
{
    for (qsizetype i = formats.size() - 1; i >= 0; --i)
        if (formats.at(i) == format)
            return int(i);
    formats.append(format);
    return int(formats.size() - 1);
}
} // namespace

void RtfContent::appendText(const QString &text, const QTextCharFormat &format)
{
    if (text.isEmpty())
        return;
    m_text += text;
    const int index = !m_runs.empty() && m_charFormats.at(m_runs.back().format) == format
                          ? m_runs.back().format
                          : indexIn(m_charFormats, format);
    m_runs.push_back({int(m_text.size()), index});
}

void RtfContent::endBlock(const QTextBlockFormat &blockFormat, const QTextCharFormat &markFormat)
{
    m_blocks.push_back({int(m_runs.size()), indexIn(m_blockFormats, blockFormat), indexIn(m_charFormats, markFormat)});
    // The next paragraph's text starts after a break.
    m_text += QLatin1Char('\n');
}

void RtfContent::squeeze()
{
    m_text.squeeze();
    m_runs.shrink_to_fit();
    m_blocks.shrink_to_fit();
}

QString RtfContent::plainText() const
{
    QString text = m_text;
    if (!m_plain && text.endsWith(QLatin1Char('\n')))
        text.chop(1); // the break after the last paragraph
    // The replacements QTextDocument::toPlainText() makes.
    for (QChar &c : text) {
        if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
        else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

void RtfContent::build(QTextDocument &document) const
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    if (m_plain) {
        document.setPlainText(m_text);
    } else {
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        std::size_t run = 0;
        int start = 0; // of the current run's text
        for (std::size_t block = 0; block < m_blocks.size(); ++block) {
            const Block &b = m_blocks[block];
            // One insertBlock with both formats costs much less than setting
            // the formats of a block afterwards.
            if (block == 0) {
                cursor.setBlockFormat(m_blockFormats.at(b.format));
                cursor.setBlockCharFormat(m_charFormats.at(b.mark));
            } else {
                cursor.insertBlock(m_blockFormats.at(b.format), m_charFormats.at(b.mark));
            }
            for (; run < std::size_t(b.runEnd); ++run) {
                const Run &r = m_runs[run];
                // Copied by the document; no copy of our own on the way.
                cursor.insertText(QString::fromRawData(m_text.constData() + start, r.end - start),
                                  m_charFormats.at(r.format));
                start = r.end;
            }
            start += 1; // past the break
        }
        cursor.endEditBlock();
    }
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
}
