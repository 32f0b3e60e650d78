// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfreader.h"

#include "platform/rtf/rtfcodepage.h"
#include "platform/rtf/rtfcontent.h"
#include "platform/rtf/rtfunits.h"
#include "platform/logging.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// No writer nests more than a few dozen groups; deeper input is damaged or hostile,
// and its content is skipped instead of growing the state stack without bound.
constexpr int MaxDepth = 1024;
constexpr int MaxKeywordLength = 32;
// Indents and spacing beyond 22 inches are nonsense; clamp so Qt's layout never sees
// absurd values.
constexpr int MaxTwips = 31680;
constexpr int MaxHalfPoints = 3276;

enum class Destination : quint8 { Text, FontTable, ColorTable, Skip };

struct CharState
{
    int font = -1; // -1: the document's default font (\deff)
    int halfPoints = 24;
    int foreground = 0; // colour table index, 0: automatic
    int background = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const CharState &o) const
    {
        return font == o.font && halfPoints == o.halfPoints && foreground == o.foreground
            && background == o.background && bold == o.bold && italic == o.italic
            && underline == o.underline && strike == o.strike;
    }
    bool operator!=(const CharState &o) const { return !(*this == o); }
};

struct ParaState
{
    int left = 0;
    int firstLine = 0;
    int right = 0;
    int before = 0;
    int after = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct GroupState
{
    CharState chr;
    ParaState para;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

struct FontEntry
{
    QString name;
    int codePage = 0; // 0: the document's code page
};

enum class Keyword {
    Rtf, Ansi, Mac, Pc, Pca, AnsiCpg, Deff, FontTable, ColorTable, SkipDestination,
    Font, FontCharset, FontCodePage, Red, Green, Blue,
    FontSize, Bold, Italic, Underline, UnderlineNone, Strike, Foreground, Background, Plain,
    Pard, Par, Line, Tab, Cell, Row, LeftIndent, FirstIndent, RightIndent, SpaceBefore,
    SpaceAfter, AlignLeft, AlignCenter, AlignRight, AlignJustify, Unicode, UnicodeSkip, Bin,
    Character,
};

struct KeywordInfo
{
    Keyword keyword;
    char16_t character = 0; // for Keyword::Character
};

const std::unordered_map<std::string_view, KeywordInfo> &keywords()
{
    static const std::unordered_map<std::string_view, KeywordInfo> table = [] {
        std::unordered_map<std::string_view, KeywordInfo> t;
        const std::pair<std::string_view, Keyword> plain[] = {
            {"rtf", Keyword::Rtf}, {"ansi", Keyword::Ansi}, {"mac", Keyword::Mac},
            {"pc", Keyword::Pc}, {"pca", Keyword::Pca}, {"ansicpg", Keyword::AnsiCpg},
            {"deff", Keyword::Deff}, {"fonttbl", Keyword::FontTable},
            {"colortbl", Keyword::ColorTable}, {"f", Keyword::Font},
            {"fcharset", Keyword::FontCharset}, {"cpg", Keyword::FontCodePage},
            {"red", Keyword::Red}, {"green", Keyword::Green}, {"blue", Keyword::Blue},
            {"fs", Keyword::FontSize}, {"b", Keyword::Bold}, {"i", Keyword::Italic},
            {"ul", Keyword::Underline}, {"uld", Keyword::Underline}, {"uldb", Keyword::Underline},
            {"ulw", Keyword::Underline}, {"uldash", Keyword::Underline},
            {"uldashd", Keyword::Underline}, {"uldashdd", Keyword::Underline},
            {"ulth", Keyword::Underline}, {"ulwave", Keyword::Underline},
            {"ulhair", Keyword::Underline}, {"ulnone", Keyword::UnderlineNone},
            {"strike", Keyword::Strike}, {"striked", Keyword::Strike},
            {"cf", Keyword::Foreground}, {"highlight", Keyword::Background},
            {"cb", Keyword::Background}, {"chcbpat", Keyword::Background},
            {"plain", Keyword::Plain}, {"pard", Keyword::Pard}, {"par", Keyword::Par},
            {"sect", Keyword::Par}, {"page", Keyword::Par}, {"row", Keyword::Row},
            {"line", Keyword::Line}, {"tab", Keyword::Tab}, {"cell", Keyword::Cell},
            {"li", Keyword::LeftIndent}, {"fi", Keyword::FirstIndent},
            {"ri", Keyword::RightIndent}, {"sb", Keyword::SpaceBefore},
            {"sa", Keyword::SpaceAfter}, {"ql", Keyword::AlignLeft},
            {"qc", Keyword::AlignCenter}, {"qr", Keyword::AlignRight},
            {"qj", Keyword::AlignJustify}, {"qd", Keyword::AlignJustify},
            {"u", Keyword::Unicode}, {"uc", Keyword::UnicodeSkip}, {"bin", Keyword::Bin},
        };
        for (const auto &[name, kw] : plain)
            t.emplace(name, KeywordInfo{kw});
        // Destinations whose content is not page text.
        for (std::string_view name :
             {"info", "stylesheet", "pict", "object", "objdata", "result", "header", "headerl",
              "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
              "annotation", "atnid", "atnauthor", "pntext", "pntxta", "pntxtb", "pn",
              "listtext", "listtable", "listoverridetable", "fldinst", "xe", "tc", "txe",
              "rxe", "filetbl", "revtbl", "rsidtbl", "themedata", "colorschememapping",
              "latentstyles", "datastore", "xmlnstbl", "nonshppict", "shppict", "shp",
              "shpinst", "generator", "template", "doccomm", "comment", "author",
              "operator", "title", "subject", "keywords", "company", "bkmkstart",
              "bkmkend", "private", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc",
              "aftncn", "userprops", "docvar", "fontemb", "fontfile", "falt", "panose",
              "fname", "mmathPr", "pgdsctbl", "protusertbl", "wgrffmtfilter"})
            t.emplace(name, KeywordInfo{Keyword::SkipDestination});
        const std::pair<std::string_view, char16_t> characters[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005}, {"bullet", 0x2022},
            {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"zwj", 0x200D}, {"zwnj", 0x200C},
            {"ltrmark", 0x200E}, {"rtlmark", 0x200F}, {"zwbo", 0x200B},
        };
        for (const auto &[name, ch] : characters)
            t.emplace(name, KeywordInfo{Keyword::Character, ch});
        return t;
    }();
    return table;
}

int clampInt(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

// Where the reader's text and paragraphs go: a document, or plain text only.
class RtfSink
{
public:
    virtual ~RtfSink() = default;
    virtual bool wantsFormats() const = 0;
    virtual void appendText(const QString &text, const QTextCharFormat &format) = 0;
    virtual void startBlock() = 0;
    virtual void endBlock(const QTextBlockFormat &blockFormat, const QTextCharFormat &markFormat) = 0;
};

// Collects the text and formats into an RtfContent, which any thread may build.
class ContentSink final : public RtfSink
{
public:
    explicit ContentSink(RtfContent &content)
        : m_content(content)
    {
    }
    bool wantsFormats() const override { return true; }
    void appendText(const QString &text, const QTextCharFormat &format) override
    {
        m_content.appendText(text, format);
    }
    void startBlock() override {}
    void endBlock(const QTextBlockFormat &blockFormat, const QTextCharFormat &markFormat) override
    {
        m_content.endBlock(blockFormat, markFormat);
    }

private:
    RtfContent &m_content;
};

class PlainTextSink final : public RtfSink
{
public:
    bool wantsFormats() const override { return false; }
    void appendText(const QString &text, const QTextCharFormat &) override
    {
        const qsizetype start = m_text.size();
        m_text += text;
        // The same replacements QTextDocument::toPlainText() makes.
        char16_t *p = reinterpret_cast<char16_t *>(m_text.data());
        for (qsizetype i = start; i < m_text.size(); ++i) {
            if (p[i] == QChar::LineSeparator)
                p[i] = u'\n';
            else if (p[i] == QChar::Nbsp)
                p[i] = u' ';
        }
    }
    void startBlock() override { m_text += QLatin1Char('\n'); }
    void endBlock(const QTextBlockFormat &, const QTextCharFormat &) override {}
    QString takeText() { return std::move(m_text); }

private:
    QString m_text;
};

class RtfParser
{
public:
    RtfParser(const QByteArray &data, RtfSink &sink)
        : m_pos(data.constData())
        , m_end(data.constData() + data.size())
        , m_sink(sink)
    {
        m_stack.reserve(64);
    }

    RtfReadResult run();

private:
    void openGroup();
    void closeGroup();
    void parseControl();
    void handleControlWord(std::string_view word, bool hasParam, int param);
    void handleControlSymbol(char symbol);
    void handleBytes(const char *bytes, qsizetype size);
    void handleCharacter(char32_t ch);
    void endParagraph();
    void finish();

    void prepareText();
    void flushBytes();
    void flushRun();
    void commitFont();

    int codePageOf(const CharState &state) const;
    const QTextCharFormat &charFormat(const CharState &state);
    QTextCharFormat makeCharFormat(const CharState &state) const;
    QTextBlockFormat blockFormat(const ParaState &para) const;
    void setCharState(const CharState &state);

    const char *m_pos;
    const char *m_end;
    RtfSink &m_sink;

    GroupState m_state;
    std::vector<GroupState> m_stack;
    int m_overflow = 0;
    bool m_tooDeep = false;
    bool m_done = false;
    int m_skip = 0; // \uc fallback characters still to skip

    int m_documentCodePage = 1252;
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    std::vector<QColor> m_colors;

    // Font table entry being read.
    int m_fontNumber = -1;
    int m_fontCodePage = 0;
    QByteArray m_fontNameBytes;
    QString m_fontName;

    // Colour table entry being read.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;

    // Text run being collected: bytes not yet decoded, then decoded text, all in one
    // character state.
    CharState m_runState;
    int m_runCodePage = 1252;
    bool m_stateChanged = true;
    QByteArray m_bytes;
    QString m_run;
    bool m_blockPending = false;

    RtfCodePage m_codePages;

    // Formats built so far; sharing one QTextCharFormat per state lets the document
    // find it in its format table without hashing its properties again.
    struct CharStateHash
    {
        size_t operator()(const CharState &s) const
        {
            size_t h = size_t(s.font) * 1000003u ^ size_t(s.halfPoints) * 10007u;
            h ^= size_t(s.foreground) * 131u ^ size_t(s.background) * 137u;
            return h ^ (size_t(s.bold) | size_t(s.italic) << 1 | size_t(s.underline) << 2 | size_t(s.strike) << 3);
        }
    };
    std::unordered_map<CharState, QTextCharFormat, CharStateHash> m_formats;
};

RtfReadResult RtfParser::run()
{
    while (m_pos < m_end && !m_done) {
        const char c = *m_pos;
        switch (c) {
        case '{':
            ++m_pos;
            openGroup();
            break;
        case '}':
            ++m_pos;
            closeGroup();
            break;
        case '\\':
            ++m_pos;
            parseControl();
            break;
        case '\r':
        case '\n':
        case '\0':
            ++m_pos;
            break;
        case '\t':
            ++m_pos;
            handleCharacter(u'\t');
            break;
        default: {
            const char *start = m_pos;
            while (m_pos < m_end) {
                const char d = *m_pos;
                if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n' || d == '\0' || d == '\t')
                    break;
                ++m_pos;
            }
            handleBytes(start, m_pos - start);
            break;
        }
        }
    }

    RtfReadResult result;
    if (!m_done) {
        const int open = int(m_stack.size()) + m_overflow;
        result.ok = false;
        result.errorString =
            RtfReader::tr("The RTF data ends inside %1 open group(s); the text up to that point was read.").arg(open);
        finish();
    }
    if (m_tooDeep) {
        result.ok = false;
        result.errorString = RtfReader::tr("The RTF data nests groups deeper than %1 levels; the text inside them was "
                                           "skipped.")
                                 .arg(MaxDepth);
    }
    result.unavailableCodePage = m_codePages.unavailableCodePage();
    return result;
}

void RtfParser::openGroup()
{
    m_skip = 0;
    if (m_overflow > 0 || int(m_stack.size()) >= MaxDepth) {
        ++m_overflow;
        m_tooDeep = true;
        return;
    }
    m_stack.push_back(m_state);
}

void RtfParser::closeGroup()
{
    m_skip = 0;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_stack.empty()) // only before the root group, which isRtf() rules out
        return;
    if (m_state.destination == Destination::FontTable)
        commitFont();
    if (m_stack.size() == 1) {
        // The root group ends the document; whatever follows it is ignored, as the
        // rich-edit control does.
        finish();
        m_done = true;
        return;
    }
    setCharState(m_stack.back().chr);
    m_state.para = m_stack.back().para;
    m_state.unicodeSkip = m_stack.back().unicodeSkip;
    m_state.destination = m_stack.back().destination;
    m_stack.pop_back();
}

void RtfParser::parseControl()
{
    if (m_pos >= m_end)
        return;
    const char c = *m_pos;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) {
        ++m_pos;
        handleControlSymbol(c);
        return;
    }
    const char *start = m_pos;
    while (m_pos < m_end && ((*m_pos >= 'a' && *m_pos <= 'z') || (*m_pos >= 'A' && *m_pos <= 'Z')))
        ++m_pos;
    const std::string_view word(start, std::min<qsizetype>(m_pos - start, MaxKeywordLength + 1));

    bool hasParam = false;
    bool negative = false;
    long long value = 0;
    if (m_pos < m_end && *m_pos == '-' && m_pos + 1 < m_end && m_pos[1] >= '0' && m_pos[1] <= '9') {
        negative = true;
        ++m_pos;
    }
    while (m_pos < m_end && *m_pos >= '0' && *m_pos <= '9') {
        hasParam = true;
        if (value < 10000000000LL) // saturate: huge numbers clamp instead of overflowing
            value = value * 10 + (*m_pos - '0');
        ++m_pos;
    }
    if (m_pos < m_end && *m_pos == ' ')
        ++m_pos;
    if (negative)
        value = -value;
    const int param = int(std::clamp<long long>(value, INT_MIN, INT_MAX));
    handleControlWord(word, hasParam, param);
}

void RtfParser::handleControlSymbol(char symbol)
{
    if (m_overflow > 0)
        return;
    switch (symbol) {
    case '\'': {
        int byte = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_end) {
            const char h = *m_pos;
            int v;
            if (h >= '0' && h <= '9')
                v = h - '0';
            else if (h >= 'a' && h <= 'f')
                v = h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
                v = h - 'A' + 10;
            else
                break;
            byte = byte * 16 + v;
            ++digits;
            ++m_pos;
        }
        if (digits == 0)
            return;
        const char b = char(byte);
        if (m_state.destination == Destination::FontTable && b == ';') {
            // An escaped semicolon belongs to the name, it does not end the entry.
            if (m_skip > 0)
                --m_skip;
            else
                m_fontNameBytes += b;
            return;
        }
        handleBytes(&b, 1);
        return;
    }
    case '\\':
    case '{':
    case '}':
        handleBytes(&symbol, 1);
        return;
    case '*':
        m_state.destination = Destination::Skip;
        return;
    case '~':
        handleCharacter(QChar::Nbsp);
        return;
    case '-':
        handleCharacter(0x00AD);
        return;
    case '_':
        handleCharacter(0x2011);
        return;
    case '\n':
    case '\r':
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (m_state.destination == Destination::Text)
            endParagraph();
        return;
    default:
        if (m_skip > 0)
            --m_skip;
        return;
    }
}

void RtfParser::handleControlWord(std::string_view word, bool hasParam, int param)
{
    const auto &table = keywords();
    const auto it = word.size() <= size_t(MaxKeywordLength) ? table.find(word) : table.end();
    if (it != table.end() && it->second.keyword == Keyword::Bin) {
        // Binary data: skip it whatever the destination, it may contain braces.
        const qsizetype count = hasParam && param > 0 ? std::min<qsizetype>(param, m_end - m_pos) : 0;
        m_pos += count;
        if (m_skip > 0)
            --m_skip;
        return;
    }
    if (m_overflow > 0)
        return;
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (it == table.end())
        return;

    const Keyword kw = it->second.keyword;
    const Destination dest = m_state.destination;
    if (dest == Destination::Skip)
        return;
    const bool on = !hasParam || param != 0;

    switch (kw) {
    case Keyword::SkipDestination:
        m_state.destination = Destination::Skip;
        return;
    case Keyword::FontTable:
        m_state.destination = Destination::FontTable;
        m_fontNumber = -1;
        return;
    case Keyword::ColorTable:
        m_state.destination = Destination::ColorTable;
        m_colors.clear();
        m_formats.clear();
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        return;
    case Keyword::Rtf:
        return;
    case Keyword::Ansi:
        m_documentCodePage = 1252;
        return;
    case Keyword::Mac:
        m_documentCodePage = 10000;
        return;
    case Keyword::Pc:
        m_documentCodePage = 437;
        return;
    case Keyword::Pca:
        m_documentCodePage = 850;
        return;
    case Keyword::AnsiCpg:
        if (hasParam && param > 0)
            m_documentCodePage = param;
        m_stateChanged = true;
        return;
    case Keyword::Deff:
        if (hasParam)
            m_defaultFont = param;
        m_formats.clear();
        m_stateChanged = true;
        return;
    case Keyword::Unicode: {
        if (!hasParam)
            return;
        char32_t ch = param < 0 ? char32_t(param + 65536) : char32_t(param);
        if (param < -32768 || ch > 0x10FFFF)
            ch = QChar::ReplacementCharacter;
        handleCharacter(ch);
        m_skip = m_state.unicodeSkip;
        return;
    }
    case Keyword::UnicodeSkip:
        m_state.unicodeSkip = clampInt(param, 0, 255);
        return;
    default:
        break;
    }

    if (dest == Destination::FontTable) {
        switch (kw) {
        case Keyword::Font:
            commitFont();
            m_fontNumber = param;
            m_fontCodePage = 0;
            m_formats.clear();
            return;
        case Keyword::FontCharset:
            m_fontCodePage = RtfCodePage::codePageForCharset(param, 0);
            return;
        case Keyword::FontCodePage:
            if (param > 0)
                m_fontCodePage = param;
            return;
        default:
            return;
        }
    }
    if (dest == Destination::ColorTable) {
        const int component = clampInt(param, 0, 255);
        switch (kw) {
        case Keyword::Red:
            m_red = component;
            m_colorSet = true;
            return;
        case Keyword::Green:
            m_green = component;
            m_colorSet = true;
            return;
        case Keyword::Blue:
            m_blue = component;
            m_colorSet = true;
            return;
        default:
            return;
        }
    }

    CharState chr = m_state.chr;
    ParaState &para = m_state.para;
    switch (kw) {
    case Keyword::Font:
        chr.font = param;
        break;
    case Keyword::FontSize:
        chr.halfPoints = hasParam ? clampInt(param, 1, MaxHalfPoints) : 24;
        break;
    case Keyword::Bold:
        chr.bold = on;
        break;
    case Keyword::Italic:
        chr.italic = on;
        break;
    case Keyword::Underline:
        chr.underline = on;
        break;
    case Keyword::UnderlineNone:
        chr.underline = false;
        break;
    case Keyword::Strike:
        chr.strike = on;
        break;
    case Keyword::Foreground:
        chr.foreground = param;
        break;
    case Keyword::Background:
        chr.background = param;
        break;
    case Keyword::Plain:
        chr = CharState();
        break;
    case Keyword::Pard:
        para = ParaState();
        return;
    case Keyword::Par:
    case Keyword::Row:
        endParagraph();
        return;
    case Keyword::Line:
        handleCharacter(QChar::LineSeparator);
        return;
    case Keyword::Tab:
    case Keyword::Cell:
        handleCharacter(u'\t');
        return;
    case Keyword::Character:
        handleCharacter(it->second.character);
        return;
    case Keyword::LeftIndent:
        para.left = clampInt(param, -MaxTwips, MaxTwips);
        return;
    case Keyword::FirstIndent:
        para.firstLine = clampInt(param, -MaxTwips, MaxTwips);
        return;
    case Keyword::RightIndent:
        para.right = clampInt(param, -MaxTwips, MaxTwips);
        return;
    case Keyword::SpaceBefore:
        para.before = clampInt(param, 0, MaxTwips);
        return;
    case Keyword::SpaceAfter:
        para.after = clampInt(param, 0, MaxTwips);
        return;
    case Keyword::AlignLeft:
        para.alignment = Qt::AlignLeft;
        return;
    case Keyword::AlignCenter:
        para.alignment = Qt::AlignHCenter;
        return;
    case Keyword::AlignRight:
        para.alignment = Qt::AlignRight;
        return;
    case Keyword::AlignJustify:
        para.alignment = Qt::AlignJustify;
        return;
    default:
        return;
    }
    setCharState(chr);
}

void RtfParser::setCharState(const CharState &state)
{
    if (state != m_state.chr) {
        m_state.chr = state;
        m_stateChanged = true;
    }
}

void RtfParser::handleBytes(const char *bytes, qsizetype size)
{
    if (m_overflow > 0)
        return;
    if (m_skip > 0) {
        const qsizetype skipped = std::min<qsizetype>(m_skip, size);
        m_skip -= int(skipped);
        bytes += skipped;
        size -= skipped;
    }
    if (size <= 0)
        return;
    switch (m_state.destination) {
    case Destination::Text:
        prepareText();
        m_bytes.append(bytes, size);
        return;
    case Destination::FontTable:
        for (qsizetype i = 0; i < size; ++i) {
            if (bytes[i] == ';')
                commitFont();
            else if (m_fontNumber >= 0)
                m_fontNameBytes += bytes[i];
        }
        return;
    case Destination::ColorTable:
        for (qsizetype i = 0; i < size; ++i) {
            if (bytes[i] == ';') {
                m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_formats.clear();
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
            }
        }
        return;
    case Destination::Skip:
        return;
    }
}

void RtfParser::handleCharacter(char32_t ch)
{
    if (m_overflow > 0)
        return;
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (m_state.destination == Destination::FontTable && m_fontNumber >= 0) {
        const int cp = m_fontCodePage ? m_fontCodePage : m_documentCodePage;
        m_codePages.decode(m_fontNameBytes.constData(), m_fontNameBytes.size(), cp, m_fontName);
        m_fontNameBytes.clear();
        m_fontName += QString::fromUcs4(&ch, 1);
        return;
    }
    if (m_state.destination != Destination::Text)
        return;
    prepareText();
    flushBytes();
    if (QChar::requiresSurrogates(ch)) {
        m_run += QChar(QChar::highSurrogate(ch));
        m_run += QChar(QChar::lowSurrogate(ch));
    } else {
        m_run += QChar(char16_t(ch));
    }
}

// Called before text is added: opens the block a \par left pending and starts a new
// run when the character state changed since the last text.
void RtfParser::prepareText()
{
    if (m_blockPending) {
        m_sink.startBlock();
        m_blockPending = false;
    }
    if (m_stateChanged) {
        m_stateChanged = false;
        const int codePage = codePageOf(m_state.chr);
        if (m_state.chr != m_runState || codePage != m_runCodePage) {
            flushRun();
            m_runState = m_state.chr;
            m_runCodePage = codePage;
        }
    }
}

void RtfParser::flushBytes()
{
    if (!m_bytes.isEmpty()) {
        m_codePages.decode(m_bytes.constData(), m_bytes.size(), m_runCodePage, m_run);
        m_bytes.clear();
    }
}

void RtfParser::flushRun()
{
    flushBytes();
    if (m_run.isEmpty())
        return;
    // Characters that QTextDocument would take as block or frame boundaries (and NUL)
    // can arrive through \'hh or \u; they are not line structure in RTF.
    char16_t *p = reinterpret_cast<char16_t *>(m_run.data());
    const qsizetype n = m_run.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x20 ? (c == u'\n' || c == u'\r' || c == 0)
                     : (c == QChar::ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1))
            p[i] = u' ';
    }
    m_sink.appendText(m_run, m_sink.wantsFormats() ? charFormat(m_runState) : QTextCharFormat());
    m_run.clear();
}

void RtfParser::endParagraph()
{
    if (m_overflow > 0)
        return;
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (m_blockPending)
        m_sink.startBlock();
    flushRun();
    if (m_sink.wantsFormats())
        m_sink.endBlock(blockFormat(m_state.para), charFormat(m_state.chr));
    // The block after a \par opens only when something follows it: the rich-edit
    // control takes the \par at the end of a file as the document's final mark.
    m_blockPending = true;
}

void RtfParser::finish()
{
    if (m_blockPending)
        return;
    flushRun();
    if (m_sink.wantsFormats())
        m_sink.endBlock(blockFormat(m_state.para), charFormat(m_state.chr));
    m_blockPending = true;
}

void RtfParser::commitFont()
{
    if (m_fontNumber < 0)
        return;
    const int cp = m_fontCodePage ? m_fontCodePage : m_documentCodePage;
    m_codePages.decode(m_fontNameBytes.constData(), m_fontNameBytes.size(), cp, m_fontName);
    const QString name = m_fontName.trimmed();
    if (!name.isEmpty())
        m_fonts.insert(m_fontNumber, FontEntry{name, m_fontCodePage});
    m_formats.clear();
    m_fontNumber = -1;
    m_fontCodePage = 0;
    m_fontNameBytes.clear();
    m_fontName.clear();
    m_stateChanged = true;
}

int RtfParser::codePageOf(const CharState &state) const
{
    const auto it = m_fonts.constFind(state.font < 0 ? m_defaultFont : state.font);
    if (it != m_fonts.constEnd() && it->codePage != 0)
        return it->codePage;
    return m_documentCodePage;
}

const QTextCharFormat &RtfParser::charFormat(const CharState &state)
{
    auto it = m_formats.find(state);
    if (it == m_formats.end())
        it = m_formats.emplace(state, makeCharFormat(state)).first;
    return it->second;
}

QTextCharFormat RtfParser::makeCharFormat(const CharState &state) const
{
    QTextCharFormat format;
    const auto font = m_fonts.constFind(state.font < 0 ? m_defaultFont : state.font);
    if (font != m_fonts.constEnd()) {
        format.setFontFamilies(QStringList{font->name});
    }
    format.setFontPointSize(RtfUnits::halfPointsToPoints(state.halfPoints));
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    format.setFontStrikeOut(state.strike);
    // Index 0 is the automatic colour in every table rich-edit controls write.
    if (state.foreground > 0 && size_t(state.foreground) < m_colors.size()
        && m_colors[size_t(state.foreground)].isValid())
        format.setForeground(m_colors[size_t(state.foreground)]);
    if (state.background > 0 && size_t(state.background) < m_colors.size()
        && m_colors[size_t(state.background)].isValid())
        format.setBackground(m_colors[size_t(state.background)]);
    return format;
}

QTextBlockFormat RtfParser::blockFormat(const ParaState &para) const
{
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    format.setLeftMargin(RtfUnits::twipsToPixels(para.left));
    format.setRightMargin(RtfUnits::twipsToPixels(para.right));
    format.setTextIndent(RtfUnits::twipsToPixels(para.firstLine));
    format.setTopMargin(RtfUnits::twipsToPixels(para.before));
    format.setBottomMargin(RtfUnits::twipsToPixels(para.after));
    return format;
}

// Text that is not RTF: UTF-8 when it decodes cleanly, else code page 1252; line ends
// of any convention become paragraph breaks.
QString decodePlainText(const QByteArray &data)
{
    QString text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    text = utf8.decode(data);
    if (utf8.hasError()) {
        text.clear();
        RtfCodePage codePages;
        codePages.decode(data.constData(), data.size(), 1252, text);
    }
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.remove(QChar(0));
    return text;
}

} // namespace

namespace {
void logRead(const QByteArray &rtf, const RtfReadResult &result)
{
    // Nobody else tells the user about a missing converter: the text looks
    // only slightly wrong.
    if (result.unavailableCodePage) {
        qCWarning(lcRtf, "this system has no converter for code page %d; its text was read as code page 1252",
                  result.unavailableCodePage);
    }
    qCDebug(lcRtf, "read %lld bytes of RTF%s%s", qint64(rtf.size()), result.ok ? "" : ": ",
            qPrintable(result.errorString));
}
} // namespace

bool RtfReader::isRtf(const QByteArray &data)
{
    return data.startsWith("{\\rtf");
}

RtfContent RtfReader::parse(const QByteArray &rtf, RtfReadResult *result)
{
    RtfReadResult read;
    RtfContent content;
    if (!isRtf(rtf)) {
        content = RtfContent::fromPlainText(decodePlainText(rtf));
        read.isRtf = false;
    } else {
        ContentSink sink(content);
        RtfParser parser(rtf, sink);
        read = parser.run();
        logRead(rtf, read);
    }
    content.squeeze();
    if (result)
        *result = read;
    return content;
}

RtfReadResult RtfReader::read(const QByteArray &rtf, QTextDocument &document)
{
    RtfReadResult result;
    parse(rtf, &result).build(document);
    return result;
}

QString RtfReader::toPlainText(const QByteArray &rtf, RtfReadResult *result)
{
    if (!isRtf(rtf)) {
        if (result) {
            *result = RtfReadResult();
            result->isRtf = false;
        }
        return RtfContent::fromPlainText(decodePlainText(rtf)).plainText();
    }
    PlainTextSink sink;
    RtfParser parser(rtf, sink);
    const RtfReadResult r = parser.run();
    logRead(rtf, r);
    if (result)
        *result = r;
    return sink.takeText();
}
