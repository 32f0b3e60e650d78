// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// A Jet LIKE pattern: "*" any run of characters, "?" one character, "#" one
// digit 0-9, "[abc]" / "[a-z]" one of a set, "[!abc]" one not in it; "[*]",
// "[?]", "[#]" and "[[]" match those characters literally. "[]" matches nothing
// (zero characters). The pattern covers the whole text, and matching ignores
// case, as Jet's text comparison does.
class LikePattern
{
    Q_DECLARE_TR_FUNCTIONS(LikePattern)

public:
    // Compiles a pattern; on a malformed one returns nothing and says why in *error.
    static std::optional<LikePattern> compile(const QString &pattern, QString *error);

    bool matches(QStringView text) const;
    const QString &pattern() const { return m_pattern; }

private:
    struct Range
    {
        char16_t low;
        char16_t high;
    };
    struct Element
    {
        enum class Kind { Literal, AnyChar, Digit, AnyRun, Set } kind;
        QChar folded;               // Literal
        bool negated = false;       // Set
        std::vector<Range> ranges;  // Set
    };

    LikePattern() = default;
    bool matchesOne(const Element &element, QChar c) const;

    QString m_pattern;
    std::vector<Element> m_elements;
    // "*text*" (the find panel's usual pattern) is a plain case-insensitive search.
    std::optional<QString> m_contains;
};
