// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class SearchQuery;

// A line of a found record to show in a list of results: the part of the
// first field that contains the query, the match marked, cut to a width.
struct SearchExcerpt
{
    QString text;            // one line, "…" where it was cut
    qsizetype matchStart = 0; // the match within text
    qsizetype matchLength = 0;
    int field = -1; // the field it came from, -1 when none contains the query

    // The first of `fields` (in their order) that contains the query, around
    // the first match, at most about `width` characters. Without a match
    // (an empty query) the first line with text of the last field (the
    // code), else of the first field with text.
    static SearchExcerpt make(const QStringList &fields, const SearchQuery &query, int width = 80);
};
