// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/snippetfinder.h"

#include "core/database/searchquery.h"
#include "platform/database/snippetsearch.h"

SnippetFinder::Result SnippetFinder::find(const SnippetDatabase &database, const SearchQuery &query, int limit,
                                          int countCap, QDeadlineTimer deadline)
{
    SnippetSearch search(database);
    const SnippetSearch::Found found = search.find(query.needle(), limit, deadline);
    Result result;
    result.complete = found.complete;
    for (const SnippetSearch::Match &match : found.matches) {
        Row row;
        row.rowid = match.rowid;
        row.title = match.fields.value(0);
        row.excerpt = SearchExcerpt::make(match.fields, query);
        row.code = match.fields.value(match.fields.size() - 1);
        result.rows.append(std::move(row));
    }
    if (found.complete && result.rows.size() < limit) {
        result.count = int(result.rows.size()); // all there are
    } else {
        const SnippetSearch::Count count = search.count(query.needle(), countCap, deadline);
        result.count = std::max(count.count, int(result.rows.size()));
        result.countAtLeast = count.atLeast || !found.complete;
    }
    return result;
}
