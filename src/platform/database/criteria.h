// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// A criteria string in the Jet filter syntax, parsed by our own parser and
// turned into an SQL condition that SQLite evaluates: every literal is a
// bound parameter and every column name comes from the field names given to
// parse(), so no part of the criteria text ever becomes SQL.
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
// (QString::compare with Qt::CaseInsensitive, for = and < alike), as Jet's do;
// a field holding a number is compared as its text. A Null field satisfies no
// comparison and no LIKE (three-valued logic, so NOT does not turn it into a
// match); only IS NULL finds it. The comparisons and LIKE are those of
// CriteriaFunctions.
//
// parse() throws RuntimeError:
//   3077 syntax error (empty criteria, missing or unknown operator such as "+",
//        missing or unclosed literal, text after the end such as "; DROP ...",
//        unbalanced parentheses, malformed LIKE pattern, NOT and parentheses
//        nested more than 100 levels, more than 1000 conditions, OR inside
//        AND nested more than 15 levels: SQLite's parser takes no more),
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

    // The SQL condition, for a WHERE clause over a table with the fields as
    // columns, on a connection with CriteriaFunctions installed. The literals
    // are the parameters ?1, ?2 ... in the order of parameters().
    const std::string &condition() const { return m_condition; }
    const std::vector<std::string> &parameters() const { return m_parameters; }

    // Whether one record meets the criteria: the condition evaluated by
    // SQLite over these values, as a find evaluates it over the table.
    bool matches(const Values &values) const;

    struct Node;

private:
    Criteria() = default;

    QString m_text;
    QStringList m_fieldNames;
    std::vector<int> m_fields;
    std::string m_condition;
    std::vector<std::string> m_parameters;
};
