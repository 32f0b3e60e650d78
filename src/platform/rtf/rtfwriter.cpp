// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfwriter.h"

#include "platform/rtf/rtfcodepage.h"
#include "platform/rtf/rtfunits.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace {

struct RunProperties
{
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0; // colour table index, 0: automatic
    int background = 0;
};

constexpr char hexDigits[] = "0123456789abcdef";

void appendHexEscape(QByteArray &out, int byte)
{
    out += "\\'";
    out += hexDigits[(byte >> 4) & 0xF];
    out += hexDigits[byte & 0xF];
}

void appendNumber(QByteArray &out, const char *word, int value)
{
    out += word;
    out += QByteArray::number(value);
}

// Text in cp1252 with escapes; the rest as \uN? with N a signed 16-bit number.
void appendText(QByteArray &out, QStringView text)
{
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch >= 0x20 && ch < 0x7F) {
            if (ch == u'\\' || ch == u'{' || ch == u'}')
                out += '\\';
            out += char(ch);
        } else if (ch == u'\t') {
            out += "\\tab ";
        } else if (ch == QChar::LineSeparator) {
            out += "\\line ";
        } else if (const int byte = RtfCodePage::toCp1252(ch); byte >= 0) {
            appendHexEscape(out, byte);
        } else {
            appendNumber(out, "\\u", int(qint16(ch)));
            out += '?';
        }
    }
}

class DocumentWriter
{
public:
    explicit DocumentWriter(const QTextDocument &document)
        : m_document(document)
        , m_defaultFont(document.defaultFont())
    {
        fontIndex(m_defaultFont.family());
    }

    QByteArray write();

private:
    int fontIndex(const QString &family);
    int colorIndex(const QBrush &brush);
    RunProperties properties(const QTextCharFormat &format);
    void switchTo(const RunProperties &props);
    void writeBlockStart(const QTextBlockFormat &format);

    const QTextDocument &m_document;
    const QFont m_defaultFont;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    QList<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndex;
    QByteArray m_body;
    RunProperties m_current;
};

int DocumentWriter::fontIndex(const QString &family)
{
    const auto it = m_fontIndex.constFind(family);
    if (it != m_fontIndex.constEnd())
        return *it;
    const int index = int(m_fonts.size());
    m_fonts.append(family);
    m_fontIndex.insert(family, index);
    return index;
}

int DocumentWriter::colorIndex(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QRgb rgb = brush.color().rgb();
    const auto it = m_colorIndex.constFind(rgb);
    if (it != m_colorIndex.constEnd())
        return *it;
    m_colors.append(rgb);
    const int index = int(m_colors.size()); // entry 0 is the automatic colour
    m_colorIndex.insert(rgb, index);
    return index;
}

RunProperties DocumentWriter::properties(const QTextCharFormat &format)
{
    RunProperties p;
    QString family;
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty())
        family = families.first();
    else if (format.hasProperty(QTextFormat::FontFamily))
        family = format.stringProperty(QTextFormat::FontFamily);
    if (family.isEmpty())
        family = m_defaultFont.family();
    p.font = fontIndex(family);

    qreal points;
    if (format.hasProperty(QTextFormat::FontPointSize))
        points = format.fontPointSize();
    else if (format.hasProperty(QTextFormat::FontPixelSize))
        points = RtfUnits::pixelsToPoints(format.intProperty(QTextFormat::FontPixelSize));
    else if (m_defaultFont.pointSizeF() > 0)
        points = m_defaultFont.pointSizeF();
    else
        points = RtfUnits::pixelsToPoints(m_defaultFont.pixelSize());
    p.halfPoints = std::clamp(RtfUnits::pointsToHalfPoints(points), 1, 3276);

    p.bold = (format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : int(m_defaultFont.weight()))
        >= QFont::DemiBold;
    p.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : m_defaultFont.italic();
    p.underline = format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline)
        ? format.fontUnderline()
        : m_defaultFont.underline();
    p.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut() : m_defaultFont.strikeOut();
    p.foreground = colorIndex(format.foreground());
    p.background = colorIndex(format.background());
    return p;
}

// Writes only what differs from the run before, as rich-edit controls do.
void DocumentWriter::switchTo(const RunProperties &p)
{
    const qsizetype before = m_body.size();
    RunProperties &c = m_current;
    if (p.font != c.font)
        appendNumber(m_body, "\\f", p.font);
    if (p.halfPoints != c.halfPoints)
        appendNumber(m_body, "\\fs", p.halfPoints);
    if (p.bold != c.bold)
        m_body += p.bold ? "\\b" : "\\b0";
    if (p.italic != c.italic)
        m_body += p.italic ? "\\i" : "\\i0";
    if (p.underline != c.underline)
        m_body += p.underline ? "\\ul" : "\\ulnone";
    if (p.strike != c.strike)
        m_body += p.strike ? "\\strike" : "\\strike0";
    if (p.foreground != c.foreground)
        appendNumber(m_body, "\\cf", p.foreground);
    if (p.background != c.background)
        appendNumber(m_body, "\\highlight", p.background);
    if (m_body.size() != before)
        m_body += ' ';
    c = p;
}

void DocumentWriter::writeBlockStart(const QTextBlockFormat &format)
{
    m_body += "\\pard";
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        m_body += "\\qc";
    else if (align & (Qt::AlignRight | Qt::AlignTrailing))
        m_body += "\\qr";
    else if (align & Qt::AlignJustify)
        m_body += "\\qj";
    const int left = RtfUnits::pixelsToTwips(format.leftMargin());
    const int right = RtfUnits::pixelsToTwips(format.rightMargin());
    const int first = RtfUnits::pixelsToTwips(format.textIndent());
    const int before = RtfUnits::pixelsToTwips(format.topMargin());
    const int after = RtfUnits::pixelsToTwips(format.bottomMargin());
    if (left)
        appendNumber(m_body, "\\li", left);
    if (right)
        appendNumber(m_body, "\\ri", right);
    if (first)
        appendNumber(m_body, "\\fi", first);
    if (before)
        appendNumber(m_body, "\\sb", before);
    if (after)
        appendNumber(m_body, "\\sa", after);
    m_body += ' ';
}

QByteArray DocumentWriter::write()
{
    m_body.reserve(m_document.characterCount() + m_document.characterCount() / 4 + 256);
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        writeBlockStart(block.blockFormat());
        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Images are not part of the page's text; rich-edit pages keep none.
            if (!fragment.isValid() || fragment.charFormat().isImageFormat())
                continue;
            const QString text = fragment.text();
            if (text.isEmpty())
                continue;
            switchTo(properties(fragment.charFormat()));
            appendText(m_body, text);
            empty = false;
        }
        // An empty paragraph keeps its own font and size (the height of the line).
        if (empty)
            switchTo(properties(block.charFormat()));
        m_body += "\\par\r\n";
    }

    QByteArray out;
    out.reserve(m_body.size() + 512);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        out += "{\\f";
        out += QByteArray::number(i);
        out += "\\fnil\\fcharset0 ";
        appendText(out, m_fonts.at(i));
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (const QRgb rgb : qAsConst(m_colors)) {
        appendNumber(out, "\\red", qRed(rgb));
        appendNumber(out, "\\green", qGreen(rgb));
        appendNumber(out, "\\blue", qBlue(rgb));
        out += ';';
    }
    out += "}\r\n{\\*\\generator Kodalin;}\\viewkind4\\uc1 \r\n";
    out += m_body;
    out += "}\r\n";
    return out;
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument &document)
{
    DocumentWriter writer(document);
    return writer.write();
}
