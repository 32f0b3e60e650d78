// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Turns the find panel's choices (field option, operator, keyword) into a
// criteria string in the Jet filter syntax, e.g. Function1 ='abc'. The
// operator and the keyword are passed on exactly as typed: the database
// engine's criteria parser is what judges them, and it rejects an odd
// operator or an unbalanced quote with an error of its own.
class FindCriteria
{
    Q_DECLARE_TR_FUNCTIONS(FindCriteria)

public:
    // The three field options of the panel, optfind(0) .. optfind(2).
    enum Option { NoOption = -1, Function1Option = 0, Function2Option = 1, CodeOption = 2 };

    struct Result
    {
        QString criteria; // empty when the inputs are incomplete
        QString message;  // what the user is told, empty when nothing is
    };

    static QString missingOperator() { return tr("You must provide a search operator to search for."); }
    static QString missingKeyword() { return tr("You must provide a search keyword to search for."); }
    // What the keyword becomes when LIKE is chosen: the any-characters
    // wildcard on both sides, for the user to type between.
    static inline const QString likeKeyword = QStringLiteral("**");
    static inline const QString likeOperator = QStringLiteral("LIKE");
    static inline const QString defaultOperator = QStringLiteral("=");

    // "=", "+", ">", "<", ">=", "<=", "LIKE", the order of the operator list.
    static const QStringList &operators();
    // The field an option searches; empty for NoOption.
    static QString fieldName(int option);

    // A missing operator is reported before a missing keyword; with both
    // present, no option selected gives an empty criteria and no message.
    static Result build(int option, const QString &operatorText, const QString &keyword);
};
