// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

class IntegrityCheck;
class SnippetDatabase;

namespace SQLite {
class Database;
class Exception;
}

// The search index of table "Code", kept in the database file beside it:
// an FTS5 table with the trigram tokenizer (which finds any part of a word of
// three characters or more) over the folded text (TextFold) of each record's
// six fields. Table "Code" itself is never changed.
//
// The index holds only the tokens, not a second copy of the text
// (contentless, detail=none: a fraction of the text's size); a search takes
// its candidates from it and checks them against the records themselves, so
// the index narrows a search down but never decides it, and an index behind
// the records or with stray tokens costs time, never a wrong answer.
//
// Keeping it in step: triggers on "Code", which use only SQLite's own SQL
// (so that other programs, the sqlite3 shell among them, can still change
// and copy the file), note every record that is added, changed or deleted in
// the table "CodeSearchPending", together with the values the index holds
// for it. The program folds and indexes the noted records later: a record
// set right after its own writes (updateRecord), the index's keeper for the
// rest, changes other programs made included. Until then a search checks the
// noted records one by one. The folding cannot sit in the triggers: a
// function of the program's own in the file's schema would make every other
// program fail to write the table.
//
// An existing database gets the index on the first prepare(), empty; update()
// then builds it in small steps, in record order ("CodeSearchInfo" says how
// far), and records beyond that point count as noted. A damaged index
// (SQLite says so, or FTS5 cannot read it) is dropped and built anew. A
// database that may not be written has no use for this class: it is searched
// without the index.
class SnippetIndex
{
    Q_DECLARE_TR_FUNCTIONS(SnippetIndex)

public:
    // Behind: being built, or records changed since wait to be indexed.
    enum class State { Absent, Behind, UpToDate };

    static inline const QString tableName = QStringLiteral("CodeSearch");
    static inline const QString pendingTableName = QStringLiteral("CodeSearchPending");
    static inline const QString infoTableName = QStringLiteral("CodeSearchInfo");

    explicit SnippetIndex(const SnippetDatabase &database);
    ~SnippetIndex();
    SnippetIndex(const SnippetIndex &) = delete;
    SnippetIndex &operator=(const SnippetIndex &) = delete;

    // Absent also when the objects in the file are not exactly the ones this
    // version makes (another version's, or damaged ones). Never throws.
    State state() const;

    // Makes the index when it is absent (dropping any leftovers first), empty
    // and to be built; an index that is there is left alone. Waits for the
    // database's structure check. Throws RuntimeError: 3027 read-only, the
    // check's 3049, SQLite's errors.
    void prepare();
    // Builds and brings up to date, in one transaction, until `budget` has
    // passed (at least one small step is taken) or nothing is left; true
    // when nothing is left. A damaged index is rebuilt, which leaves work.
    // Throws RuntimeError.
    bool update(std::chrono::milliseconds budget);
    // Brings one record up to date when it is noted; nothing otherwise. In
    // a transaction of its own, after the one that wrote the record: the
    // record is safe whatever happens to the index. Never throws: what
    // fails stays noted, for update() to take up.
    void updateRecord(qint64 rowid) noexcept;
    // Looks up `samples` records picked at random from the built part: each
    // must be found under a piece of its own text. FTS5 cannot tell every
    // damage to its tables (an unreadable structure reads as an empty
    // index); a sample it does not find can. False when one was not found.
    // Throws RuntimeError.
    bool spotCheck(int samples);
    // Drops the index and makes it anew, empty and to be built.
    void rebuild();
    // Removes the index's tables and triggers from the file.
    void drop();

    // Whether an error of a statement that read or wrote the index means the
    // index is damaged (FTS5 cannot read it, a table or trigger of it is
    // gone), as opposed to the file (damaged, locked, disk errors).
    static bool isIndexDamage(const SQLite::Exception &error);

    // While the index is being built: the last record built, the records
    // after it are not in the index yet. None when the build is complete.
    // Throws SQLite's exceptions; only while state() is not Absent.
    static std::optional<qint64> builtUpTo(SQLite::Database &db);

private:
    friend class SnippetIndexKeeper;

    // On a connection of its own (the keeper's).
    SnippetIndex(std::shared_ptr<SQLite::Database> connection, const QString &path, bool readOnly,
                 std::shared_ptr<IntegrityCheck> check);

    struct Private;
    std::unique_ptr<Private> d;
};
