// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/pickchoices.h"

#include "core/database/searchquery.h"
#include "core/database/snippetfinder.h"

#include <QTextDocument>

PickChoices::List PickChoices::make(const QStringList &captions, const SnippetDatabase *database,
                                    const SearchQuery &query, int snippetLimit, int countCap, QDeadlineTimer deadline)
{
    List list;
    for (int page = 1; page <= captions.size(); ++page) {
        const QString &caption = captions.at(page - 1);
        if (!query.isIn(caption))
            continue;
        Choice choice;
        choice.kind = Choice::Kind::Page;
        choice.page = page;
        choice.title = caption;
        list.choices.append(choice);
    }
    if (!database)
        return list;
    const SnippetFinder::Result found = SnippetFinder::find(*database, query, snippetLimit, countCap, deadline);
    for (const SnippetFinder::Row &row : found.rows) {
        Choice choice;
        choice.kind = Choice::Kind::Snippet;
        choice.rowid = row.rowid;
        choice.title = row.title;
        choice.excerpt = row.excerpt;
        choice.code = row.code;
        list.choices.append(std::move(choice));
    }
    list.snippetCount = found.count;
    list.countAtLeast = found.countAtLeast;
    return list;
}

QString PickChoices::insertionText(const QString &code)
{
    // The code box's own conversion, so both ways insert the same bytes.
    QTextDocument box;
    box.setPlainText(code);
    return box.toPlainText();
}
