// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/likepattern.h"

namespace {

// Simple case folding with a shortcut for ASCII, where code mostly lives.
inline char16_t folded(char16_t c)
{
    if (c < 128)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return char16_t(QChar::toCaseFolded(char32_t(c)));
}

bool containsFolded(QStringView text, const QString &needle)
{
    const qsizetype m = needle.size();
    if (m == 0)
        return true;
    const char16_t *t = reinterpret_cast<const char16_t *>(text.data());
    const char16_t *p = reinterpret_cast<const char16_t *>(needle.constData());
    const char16_t first = p[0];
    for (qsizetype i = 0, last = text.size() - m; i <= last; ++i) {
        if (folded(t[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < m && folded(t[i + k]) == p[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

} // namespace

std::optional<LikePattern> LikePattern::compile(const QString &pattern, QString *error)
{
    LikePattern result;
    result.m_pattern = pattern;
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        Element element{Element::Kind::Literal, c.toCaseFolded(), false, {}};
        if (c == u'*') {
            // Consecutive stars are one star; keeping one makes matching cheaper.
            if (!result.m_elements.empty() && result.m_elements.back().kind == Element::Kind::AnyRun)
                continue;
            element.kind = Element::Kind::AnyRun;
        } else if (c == u'?') {
            element.kind = Element::Kind::AnyChar;
        } else if (c == u'#') {
            element.kind = Element::Kind::Digit;
        } else if (c == u'[') {
            const int close = pattern.indexOf(u']', i + 1);
            if (close < 0) {
                if (error)
                    *error = LikePattern::tr("the '[' at position %1 has no closing ']'").arg(i + 1);
                return std::nullopt;
            }
            QStringView body = QStringView(pattern).mid(i + 1, close - i - 1);
            i = close;
            if (body.isEmpty())
                continue; // "[]" stands for zero characters
            element.kind = Element::Kind::Set;
            if (body.front() == u'!' && body.size() > 1) {
                element.negated = true;
                body = body.mid(1);
            }
            for (int k = 0; k < body.size(); ++k) {
                const char16_t low = body.at(k).unicode();
                // A hyphen first or last in the set is an ordinary character.
                if (k + 2 < body.size() && body.at(k + 1) == u'-') {
                    const char16_t high = body.at(k + 2).unicode();
                    if (high < low) {
                        if (error)
                            *error = LikePattern::tr("the range '%1-%2' is in descending order")
                                         .arg(QChar(low)).arg(QChar(high));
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
        QString needle;
        bool plain = true;
        for (size_t k = 1; k + 1 < els.size() && plain; ++k) {
            plain = els[k].kind == Element::Kind::Literal;
            needle.append(els[k].folded);
        }
        if (plain)
            result.m_contains = needle;
    }
    return result;
}

bool LikePattern::matchesOne(const Element &element, QChar c) const
{
    switch (element.kind) {
    case Element::Kind::Literal:
        return folded(c.unicode()) == element.folded.unicode();
    case Element::Kind::AnyChar:
        return true;
    case Element::Kind::Digit:
        return c >= u'0' && c <= u'9';
    case Element::Kind::Set: {
        const char16_t forms[3] = {c.unicode(), c.toLower().unicode(), c.toUpper().unicode()};
        bool inSet = false;
        for (const Range &range : element.ranges) {
            for (char16_t form : forms) {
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

bool LikePattern::matches(QStringView text) const
{
    if (m_contains)
        return containsFolded(text, *m_contains);

    // Greedy match with backtracking to the last star: linear for one star,
    // at worst text length times pattern length.
    const size_t n = size_t(text.size());
    const size_t m = m_elements.size();
    size_t t = 0;
    size_t p = 0;
    size_t starP = m;
    size_t starT = 0;
    while (t < n) {
        if (p < m && m_elements[p].kind == Element::Kind::AnyRun) {
            starP = p++;
            starT = t;
        } else if (p < m && matchesOne(m_elements[p], text[qsizetype(t)])) {
            ++p;
            ++t;
        } else if (starP != m) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < m && m_elements[p].kind == Element::Kind::AnyRun)
        ++p;
    return p == m;
}
