// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Help requests keep the program's command and topic numbers.
namespace HelpCommand {
constexpr int Topic = 1;     // show one topic (needs a topic number)
constexpr int Finder = 11;   // the topic finder: search over all pages
constexpr int Contents = 15; // the contents page
}

namespace HelpTopic {
constexpr int DataBase = 2;
constexpr int PickLists = 22;
constexpr int Find = 25;
constexpr int Maintenance = 51;
}

// The program's help pages (HTML in the resources under :/help): their order
// in the contents, their titles, the topic numbers some of them carry, and a
// word search over their text.
class HelpLibrary
{
    Q_DECLARE_TR_FUNCTIONS(HelpLibrary)

public:
    struct Page
    {
        QString file;  // e.g. "find.html"
        QString title; // the page's <title>
        int topic = 0; // 0: reached through the contents and the finder only
    };

    // Reads every page once; a page missing from the resources raises
    // RuntimeError (the help would otherwise show blank pages).
    HelpLibrary();

    const QList<Page> &pages() const { return m_pages; }
    const Page *pageForTopic(int topic) const;
    const Page *pageForFile(const QString &file) const;

    // Pages containing every word of the query (case-insensitive), pages
    // with all words in the title first, then by the number of hits. An
    // empty query lists every page in contents order.
    QList<Page> search(const QString &query) const;

    static QUrl urlOf(const QString &file);
    static QUrl contentsUrl() { return urlOf(QStringLiteral("index.html")); }
    // The file name of a help page address, or an empty string for any
    // address outside the help.
    static QString fileOf(const QUrl &url);

    // Registers the compiled-in pages; the program links them from a static
    // library, so every user calls this before the first page is opened.
    static void ensureResources();

private:
    QList<Page> m_pages;
    QStringList m_texts; // lower-case plain text of each page, title included
};
