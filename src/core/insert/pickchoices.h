// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/database/searchexcerpt.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>

class SearchQuery;
class SnippetDatabase;

// What the picker offers for a query: the six pages whose caption contains
// it, then the snippets that do (SnippetFinder), each a choice to insert.
class PickChoices
{
public:
    struct Choice
    {
        enum class Kind { Page, Snippet };
        Kind kind = Kind::Page;
        int page = 0;     // 1 .. 6, for a page
        qint64 rowid = 0; // for a snippet
        QString title;    // the page's caption, the snippet's first field
        SearchExcerpt excerpt; // for a snippet
        QString code;          // a snippet's code as stored
    };
    struct List
    {
        QList<Choice> choices;
        int snippetCount = 0;      // snippets that match, counted up to a cap
        bool countAtLeast = false; // more may match
    };

    // `captions` are pages 1 .. 6; without a database only pages are
    // offered. Throws RuntimeError as SnippetSearch does.
    static List make(const QStringList &captions, const SnippetDatabase *database, const SearchQuery &query,
                     int snippetLimit, int countCap, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    // The text a snippet is inserted as: exactly what the DataBase page's
    // "Insert Code" inserts for it, the plain text of its code box (CR LF
    // and CR become LF, a no-break space a space).
    static QString insertionText(const QString &code);
};
