// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// A criteria string in the Jet filter syntax, parsed by our own parser and
// evaluated in C++: the text never becomes SQL.
//
//   criteria   := or
//   or         := and { OR and }
//   and        := not { AND not }
//   not        := NOT not | ( or ) | comparison
//   comparison := field op literal | field [NOT] LIKE literal | field IS [NOT] NULL
//   op         := = | <> | < | > | <= | >=
//   field      := name | [name]           (one of the given field names, any case)
//   literal    := 'text' | "text"         ('' or "" inside stands for one quote)
//
// Keywords ignore case; blanks between the parts are optional where the parts
// are still apart ("ProgramCode LIKE'*Sub*'"). Text comparisons ignore case
// (QString::compare with Qt::CaseInsensitive, for = and < alike), as Jet's do.
// A Null field satisfies no comparison and no LIKE (three-valued logic, so NOT
// does not turn it into a match); only IS NULL finds it.
//
// parse() throws RuntimeError:
//   3077 syntax error (empty criteria, missing or unknown operator such as "+",
//        missing or unclosed literal, text after the end such as "; DROP ...",
//        unbalanced parentheses, malformed LIKE pattern),
//   3070 unknown field name,
//   3464 a number or other non-text value compared with a text field.
class Criteria
{
    Q_DECLARE_TR_FUNCTIONS(Criteria)

public:
    // Field values of one record, indexed like the field names given to parse();
    // nullopt is Null. Only the entries of fields() need to be filled.
    using Values = std::vector<std::optional<QString>>;

    static Criteria parse(const QString &text, const QStringList &fieldNames);

    const QString &text() const { return m_text; }
    // Indexes of the fields the criteria reads, ascending, without repeats.
    const std::vector<int> &fields() const { return m_fields; }
    bool matches(const Values &values) const;

    struct Node;

private:
    Criteria() = default;

    QString m_text;
    std::vector<int> m_fields;
    std::shared_ptr<const Node> m_root;
};
