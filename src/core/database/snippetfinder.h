// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/database/searchexcerpt.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>

class SearchQuery;
class SnippetDatabase;

// The search as you type over the snippet database, as the DataBase page's
// quick find and the picker list it: the first records that contain the
// query (SnippetSearch), each with its first field and an excerpt around the
// match, and how many match in all, counted up to a cap.
class SnippetFinder
{
public:
    struct Row
    {
        qint64 rowid = 0;
        QString title; // the first field
        SearchExcerpt excerpt;
        QString code; // the code as stored
    };
    struct Result
    {
        QList<Row> rows;
        int count = 0;
        bool countAtLeast = false; // more may match than counted
        bool complete = true;      // false: the deadline cut the rows short
    };

    // At most `limit` rows and a count up to `countCap`, both ended by the
    // deadline. An empty query lists the first records. Throws RuntimeError
    // as SnippetSearch does.
    static Result find(const SnippetDatabase &database, const SearchQuery &query, int limit, int countCap,
                       QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
};
