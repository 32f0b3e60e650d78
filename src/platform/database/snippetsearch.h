// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class SnippetDatabase;

// Finds the records of table "Code" one of whose six fields contains a text,
// as any part of a word, case and accents ignored: the search as you type.
// The text is given folded (TextFold::fold), as the "needle".
//
// With three characters or more (what the trigram index can look up) and a
// database that may be written, the search takes its candidates from the
// search index (SnippetIndex) and the records not indexed yet, and checks
// each against the record itself; otherwise, and in a database opened
// read-only, it reads every record (the same folding, the same answer). An
// index that turns out to be damaged is rebuilt and the search reads every
// record instead: never an error of its own.
//
// The needle reaches the index only as quoted strings of three characters,
// quotes doubled, never as FTS5 syntax; "AND", "*" or '"' are searched for
// like any other text.
//
// Both calls run on the database's connection, in its thread, and end by
// the deadline given: then with what was found so far. Failures of the file
// (locked, damaged, ...) throw RuntimeError as the record set's do.
class SnippetSearch
{
public:
    enum class Method { Index, Scan };
    // A record found: its row id and its six fields (SnippetDatabase::fieldNames
    // order), Null fields as empty texts.
    struct Match
    {
        qint64 rowid = 0;
        QStringList fields;
    };
    struct Found
    {
        QList<Match> matches;
        bool complete = true; // false: the deadline passed first
    };
    struct Count
    {
        int count = 0;
        bool atLeast = false; // more may match: the cap or the deadline was reached
    };

    static constexpr int trigramLength = 3;

    explicit SnippetSearch(const SnippetDatabase &database);
    ~SnippetSearch();
    SnippetSearch(const SnippetSearch &) = delete;
    SnippetSearch &operator=(const SnippetSearch &) = delete;

    // The first `limit` matching records in table order. An empty needle
    // matches every record.
    Found find(const QString &needle, int limit, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // How many records match, counted up to `cap`.
    Count count(const QString &needle, int cap, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    Method method(const QString &needle) const;

    // What the index is asked: the needle cut into strings of three
    // characters (the last one ending with the needle), each in double
    // quotes with its quotes doubled, joined by AND. Empty below three.
    static QString matchExpression(const QString &needle);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
