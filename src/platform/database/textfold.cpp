// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/textfold.h"

#include <QHash>

namespace {

// The blocks of combining diacritical marks; other scripts' marks stay.
bool isAccent(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF)
           || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Letters that carry their mark inside, with no decomposition to drop it from.
const char *plainLetters(char32_t c)
{
    switch (c) {
    case 0x00DF: return "ss"; // ß
    case 0x00E6: return "ae"; // æ
    case 0x0153: return "oe"; // œ
    case 0x00F8: return "o";  // ø
    case 0x0111: return "d";  // đ
    case 0x0142: return "l";  // ł
    case 0x0131: return "i";  // ı
    case 0x0127: return "h";  // ħ
    default: return nullptr;
    }
}

QString foldCodePoint(char32_t c);

// The rules, uncached. Case is folded first, so that the lower-case letter
// takes the rules of the other steps; a decomposition's parts are folded
// each (they are fully decomposed already, so this ends at once).
QString computeFold(char32_t c)
{
    if (isAccent(c))
        return {};
    const char32_t folded = QChar::toCaseFolded(c);
    if (folded != c)
        return foldCodePoint(folded);
    if (const char *letters = plainLetters(c))
        return QString::fromLatin1(letters);
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    if (decomposed.size() > 0 && QStringView(decomposed) != QString::fromUcs4(&c, 1)) {
        QString result;
        for (const char32_t part : decomposed.toUcs4())
            result += foldCodePoint(part);
        return result;
    }
    return QString::fromUcs4(&c, 1);
}

QString foldCodePoint(char32_t c)
{
    if (c < 0x80) {
        const char ascii = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return QString(QLatin1Char(ascii));
    }
    // Text uses few distinct characters; Unicode's tables are slow to ask.
    thread_local QHash<char32_t, QString> cache;
    auto it = cache.constFind(c);
    if (it == cache.constEnd())
        it = cache.insert(c, computeFold(c));
    return *it;
}

template <class Append>
void foldInto(QStringView text, Append append)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            append(QChar(unit >= 'A' && unit <= 'Z' ? char16_t(unit + 32) : unit), i);
            continue;
        }
        char32_t c = unit;
        qsizetype next = i;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            next = i + 1;
        }
        for (const QChar folded : foldCodePoint(c))
            append(folded, i);
        i = next;
    }
}

} // namespace

QString TextFold::fold(QStringView text)
{
    QString result;
    result.reserve(text.size());
    foldInto(text, [&result](QChar c, qsizetype) { result += c; });
    return result;
}

QString TextFold::fold(QStringView text, QList<qsizetype> *origins)
{
    QString result;
    result.reserve(text.size());
    origins->clear();
    origins->reserve(text.size());
    foldInto(text, [&result, origins](QChar c, qsizetype origin) {
        result += c;
        origins->append(origin);
    });
    return result;
}

void TextFold::foldUtf8(const char *text, qsizetype size, std::string &out)
{
    qsizetype ascii = 0;
    while (ascii < size && static_cast<unsigned char>(text[ascii]) < 0x80)
        ++ascii;
    out.reserve(out.size() + size_t(size));
    for (qsizetype i = 0; i < ascii; ++i) {
        const char c = text[i];
        out += (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    }
    if (ascii < size)
        out += fold(QString::fromUtf8(text + ascii, size - ascii)).toStdString();
}
