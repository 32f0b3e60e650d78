// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/searchquery.h"

#include "platform/database/textfold.h"

SearchQuery::SearchQuery(const QString &typed)
    : m_typed(typed)
{
    QString plain = typed;
    for (QChar &c : plain) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    m_needle = TextFold::fold(plain.trimmed());
}

bool SearchQuery::isIn(const QString &text) const
{
    return m_needle.isEmpty() || TextFold::fold(text).contains(m_needle);
}
