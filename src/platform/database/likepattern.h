// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <vector>

// A Jet LIKE pattern: "*" any run of characters, "?" one character, "#" one
// digit 0-9, "[abc]" / "[a-z]" one of a set, "[!abc]" one not in it; "[*]",
// "[?]", "[#]" and "[[]" match those characters literally. "[]" matches nothing
// (zero characters). The pattern covers the whole text, and matching ignores
// case, as Jet's text comparison does. A character is a Unicode code point.
//
// The matcher reads UTF-16 (matches) and the UTF-8 that SQLite hands to the
// jet_like() function (matchesUtf8) with one algorithm, so a find and any
// other use agree.
class LikePattern
{
    Q_DECLARE_TR_FUNCTIONS(LikePattern)

public:
    // Compiles a pattern; on a malformed one returns nothing and says why in *error.
    static std::optional<LikePattern> compile(const QString &pattern, QString *error);

    bool matches(QStringView text) const;
    // Text that is not valid UTF-8 is read as QString::fromUtf8 reads it.
    bool matchesUtf8(const char *text, qsizetype size) const;
    const QString &pattern() const { return m_pattern; }

private:
    struct Range
    {
        char32_t low;
        char32_t high;
    };
    struct Element
    {
        enum class Kind { Literal, AnyChar, Digit, AnyRun, Set } kind;
        char32_t folded = 0;        // Literal
        bool negated = false;       // Set
        std::vector<Range> ranges;  // Set
    };

    LikePattern() = default;
    // Reads the text through Text (a UTF-16 or UTF-8 reader); nothing when
    // the reader met bytes that are not UTF-8.
    template <class Text>
    std::optional<bool> match(Text text) const;
    bool matchesOne(const Element &element, char32_t c) const;

    QString m_pattern;
    std::vector<Element> m_elements;
    // "*text*" (the find panel's usual pattern) is a plain case-insensitive search.
    std::optional<std::u32string> m_contains;
};
