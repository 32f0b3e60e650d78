// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/likepattern.h"

#include <QChar>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Simple case folding with a shortcut for ASCII, where code mostly lives.
inline char32_t folded(char32_t c)
{
    if (c < 128)
        return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// The two ways text arrives, read a code point at a time from a position:
// UTF-16 from Qt (a lone surrogate is a character of its own) and UTF-8
// from SQLite.
struct Utf16Text
{
    using Position = const char16_t *;
    Position begin;
    Position end;

    char32_t next(Position &p) const
    {
        const char16_t c = *p++;
        if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p))
            return QChar::surrogateToUcs4(c, *p++);
        return c;
    }
    bool valid() const { return true; }
};

// Bytes that are not UTF-8 are noted and read as one U+FFFD each; the
// caller then reads the whole text again as Qt decodes it.
struct Utf8Text
{
    using Position = const unsigned char *;
    Position begin;
    Position end;
    mutable bool invalid = false;

    char32_t next(Position &p) const
    {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            return b;
        }
        return nextMultibyte(p);
    }

    char32_t nextMultibyte(Position &p) const
    {
        const unsigned char b = *p++;
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
            least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
            least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
            least = 0x10000;
        } else {
            invalid = true;
            return 0xFFFD;
        }
        for (int i = 0; i < extra; ++i) {
            if (p == end || (*p & 0xC0) != 0x80) {
                invalid = true;
                return 0xFFFD;
            }
            c = (c << 6) | (*p++ & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            invalid = true;
            return 0xFFFD;
        }
        return c;
    }
    bool valid() const { return !invalid; }
};

// The first position from p on that holds a byte b with (b | 0x20) == want,
// or a byte that is not ASCII: every place an ASCII needle character (want
// is it with bit 0x20 set) can start, including the non-ASCII characters that
// fold to it (KELVIN SIGN to k, LONG S to s). Sixteen bytes a step where the
// processor allows, as this loop is where a search of long code spends its time.
const unsigned char *candidate(const unsigned char *p, const unsigned char *end, unsigned char want)
{
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi8(char(want));
    const __m128i bit = _mm_set1_epi8(0x20);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, bit), wanted)) | _mm_movemask_epi8(bytes);
        if (hits)
            return p + __builtin_ctz(unsigned(hits));
        p += 16;
    }
#endif
    while (p != end && *p < 0x80 && (*p | 0x20) != want)
        ++p;
    return p;
}

template <class Text>
bool restMatches(const Text &text, typename Text::Position p, const std::u32string &needle)
{
    for (size_t k = 1; k < needle.size(); ++k) {
        if (p == text.end || folded(text.next(p)) != needle[k])
            return false;
    }
    return true;
}

template <class Text>
bool containsFolded(const Text &text, const std::u32string &needle)
{
    if (needle.empty())
        return true;
    for (auto start = text.begin; start != text.end;) {
        if (folded(text.next(start)) == needle[0] && restMatches(text, start, needle))
            return true;
    }
    return false;
}

bool containsFolded(const Utf8Text &text, const std::u32string &needle)
{
    if (needle.empty() || needle[0] >= 0x80)
        return containsFolded<Utf8Text>(text, needle);
    const auto want = static_cast<unsigned char>(needle[0] | 0x20);
    for (auto p = text.begin;;) {
        p = candidate(p, text.end, want);
        if (p == text.end)
            return false;
        if (folded(text.next(p)) == needle[0] && restMatches(text, p, needle))
            return true;
    }
}

} // namespace

std::optional<LikePattern> LikePattern::compile(const QString &pattern, QString *error)
{
    LikePattern result;
    result.m_pattern = pattern;
    std::u32string chars;
    chars.reserve(size_t(pattern.size()));
    {
        const Utf16Text text{reinterpret_cast<const char16_t *>(pattern.constData()),
                             reinterpret_cast<const char16_t *>(pattern.constData()) + pattern.size()};
        for (auto p = text.begin; p != text.end;)
            chars.push_back(text.next(p));
    }
    const size_t n = chars.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = chars[i];
        Element element{Element::Kind::Literal, folded(c), false, {}};
        if (c == U'*') {
            // Consecutive stars are one star; keeping one makes matching cheaper.
            if (!result.m_elements.empty() && result.m_elements.back().kind == Element::Kind::AnyRun)
                continue;
            element.kind = Element::Kind::AnyRun;
        } else if (c == U'?') {
            element.kind = Element::Kind::AnyChar;
        } else if (c == U'#') {
            element.kind = Element::Kind::Digit;
        } else if (c == U'[') {
            const size_t close = chars.find(U']', i + 1);
            if (close == std::u32string::npos) {
                if (error)
                    *error = LikePattern::tr("the '[' at position %1 has no closing ']'").arg(i + 1);
                return std::nullopt;
            }
            std::u32string_view body = std::u32string_view(chars).substr(i + 1, close - i - 1);
            i = close;
            if (body.empty())
                continue; // "[]" stands for zero characters
            element.kind = Element::Kind::Set;
            if (body.front() == U'!' && body.size() > 1) {
                element.negated = true;
                body.remove_prefix(1);
            }
            for (size_t k = 0; k < body.size(); ++k) {
                const char32_t low = body[k];
                // A hyphen first or last in the set is an ordinary character.
                if (k + 2 < body.size() && body[k + 1] == U'-') {
                    const char32_t high = body[k + 2];
                    if (high < low) {
                        if (error) {
                            *error = LikePattern::tr("the range '%1-%2' is in descending order")
                                         .arg(QString::fromUcs4(&low, 1), QString::fromUcs4(&high, 1));
                        }
                        return std::nullopt;
                    }
                    element.ranges.push_back({low, high});
                    k += 2;
                } else {
                    element.ranges.push_back({low, low});
                }
            }
        }
        result.m_elements.push_back(std::move(element));
    }

    // "*abc*" with only ordinary characters between the stars.
    const auto &els = result.m_elements;
    if (els.size() >= 2 && els.front().kind == Element::Kind::AnyRun && els.back().kind == Element::Kind::AnyRun) {
        std::u32string needle;
        bool plain = true;
        for (size_t k = 1; k + 1 < els.size() && plain; ++k) {
            plain = els[k].kind == Element::Kind::Literal;
            needle.push_back(els[k].folded);
        }
        if (plain)
            result.m_contains = needle;
    }
    return result;
}

bool LikePattern::matchesOne(const Element &element, char32_t c) const
{
    switch (element.kind) {
    case Element::Kind::Literal:
        return folded(c) == element.folded;
    case Element::Kind::AnyChar:
        return true;
    case Element::Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Element::Kind::Set: {
        const char32_t forms[3] = {c, QChar::toLower(c), QChar::toUpper(c)};
        bool inSet = false;
        for (const Range &range : element.ranges) {
            for (char32_t form : forms) {
                if (form >= range.low && form <= range.high) {
                    inSet = true;
                    break;
                }
            }
            if (inSet)
                break;
        }
        return inSet != element.negated;
    }
    case Element::Kind::AnyRun:
        break;
    }
    return false;
}

template <class Text>
std::optional<bool> LikePattern::match(Text text) const
{
    bool result = false;
    if (m_contains) {
        result = containsFolded(text, *m_contains);
    } else {
        // Greedy match with backtracking to the last star: linear for one
        // star, at worst text length times pattern length.
        const size_t m = m_elements.size();
        auto t = text.begin;
        size_t p = 0;
        size_t starP = m;
        auto starT = text.begin;
        result = true;
        while (t != text.end) {
            if (p < m && m_elements[p].kind == Element::Kind::AnyRun) {
                starP = p++;
                starT = t;
                continue;
            }
            auto after = t;
            const char32_t c = text.next(after);
            if (p < m && matchesOne(m_elements[p], c)) {
                ++p;
                t = after;
            } else if (starP != m) {
                p = starP + 1;
                text.next(starT);
                t = starT;
            } else {
                result = false;
                break;
            }
        }
        if (result) {
            while (p < m && m_elements[p].kind == Element::Kind::AnyRun)
                ++p;
            result = p == m;
        }
    }
    if (!text.valid())
        return std::nullopt;
    return result;
}

bool LikePattern::matches(QStringView text) const
{
    const auto *begin = reinterpret_cast<const char16_t *>(text.data());
    return *match(Utf16Text{begin, begin + text.size()});
}

bool LikePattern::matchesUtf8(const char *text, qsizetype size) const
{
    const auto *begin = reinterpret_cast<const unsigned char *>(text);
    // QString::fromUtf8 drops a leading byte order mark.
    const bool byteOrderMark = size >= 3 && begin[0] == 0xEF && begin[1] == 0xBB && begin[2] == 0xBF;
    if (!byteOrderMark) {
        if (const std::optional<bool> result = match(Utf8Text{begin, begin + size}))
            return *result;
    }
    return matches(QString::fromUtf8(text, size));
}
