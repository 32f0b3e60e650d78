// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/findcriteria.h"

const QStringList &FindCriteria::operators()
{
    static const QStringList list = {QStringLiteral("="),  QStringLiteral("+"),  QStringLiteral(">"),
                                     QStringLiteral("<"),  QStringLiteral(">="), QStringLiteral("<="),
                                     likeOperator};
    return list;
}

QString FindCriteria::fieldName(int option)
{
    switch (option) {
    case Function1Option: return QStringLiteral("Function1");
    case Function2Option: return QStringLiteral("Function2");
    case CodeOption: return QStringLiteral("ProgramCode");
    default: return QString();
    }
}

FindCriteria::Result FindCriteria::build(int option, const QString &operatorText, const QString &keyword)
{
    if (operatorText.isEmpty())
        return {QString(), missingOperator()};
    if (keyword.isEmpty())
        return {QString(), missingKeyword()};
    const QString field = fieldName(option);
    if (field.isEmpty())
        return {};
    // The keyword goes between quotes as typed: a quote inside it is not
    // doubled, so the engine sees exactly what the user wrote.
    return {field + QLatin1Char(' ') + operatorText + QLatin1Char('\'') + keyword + QLatin1Char('\''), QString()};
}
