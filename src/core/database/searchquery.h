// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the user typed into a search box, as the search takes it: line breaks
// and other control characters become spaces, spaces around it go, and it is
// folded (TextFold: case, accents) into the needle the search looks for.
// Everything else is plain text: quotes, "*", "%", "_", "AND" are searched
// for as they are.
class SearchQuery
{
public:
    SearchQuery() = default;
    explicit SearchQuery(const QString &typed);

    const QString &typed() const { return m_typed; }
    const QString &needle() const { return m_needle; }
    bool isEmpty() const { return m_needle.isEmpty(); }

    // Whether `text`, folded, contains the needle; an empty query is in
    // every text.
    bool isIn(const QString &text) const;

private:
    QString m_typed;
    QString m_needle;
};
