// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/snippetindex.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/integritycheck.h"
#include "platform/database/searchfunctions.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/snippetsearch.h"
#include "platform/database/sqliteerror.h"
#include "platform/database/textfold.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <QElapsedTimer>

#include <algorithm>
#include <limits>
#include <random>

namespace {

struct SchemaObject
{
    const char *type;
    QString name;
    QString sql;
};

QString fieldList(const QString &prefix = QString())
{
    QStringList fields;
    for (const QString &field : SnippetDatabase::fieldNames())
        fields << prefix + field;
    return fields.join(QStringLiteral(", "));
}

// Notes `source`'s record `key` with the values the index holds for it,
// unless it is noted already (then the index holds the older values).
QString noteOldValues(const QString &key, const QString &source)
{
    return QStringLiteral("INSERT OR IGNORE INTO CodeSearchPending (id, indexed, %1) VALUES (%2, 1, %3);")
        .arg(fieldList(), key, fieldList(source));
}

// A record that a write is about to replace: with an explicit row id an
// INSERT OR REPLACE (or an UPDATE of the row id) deletes it without running
// the delete trigger.
QString noteReplaced(const QString &key)
{
    return QStringLiteral("INSERT OR IGNORE INTO CodeSearchPending (id, indexed, %1) SELECT rowid, 1, %1 FROM Code "
                          "WHERE rowid = %2;")
        .arg(fieldList(), key);
}

QString noteNew(const QString &key)
{
    return QStringLiteral("INSERT OR IGNORE INTO CodeSearchPending (id) VALUES (%1);").arg(key);
}

// The objects this version makes, in the order they are made. The triggers
// use nothing but SQLite's own SQL.
const std::vector<SchemaObject> &schema()
{
    static const std::vector<SchemaObject> objects = {
        {"table", SnippetIndex::tableName,
         QStringLiteral("CREATE VIRTUAL TABLE CodeSearch USING fts5(body, content='', "
                        "tokenize='trigram case_sensitive 1', detail='none', columnsize=0)")},
        {"table", SnippetIndex::pendingTableName,
         QStringLiteral("CREATE TABLE CodeSearchPending (id INTEGER PRIMARY KEY, indexed INTEGER NOT NULL DEFAULT 0, "
                        "%1)")
             .arg(fieldList())},
        {"table", SnippetIndex::infoTableName,
         QStringLiteral("CREATE TABLE CodeSearchInfo (name TEXT PRIMARY KEY, value)")},
        {"trigger", QStringLiteral("CodeSearchBeforeInsert"),
         QStringLiteral("CREATE TRIGGER CodeSearchBeforeInsert BEFORE INSERT ON Code BEGIN %1 END")
             .arg(noteReplaced(QStringLiteral("new.rowid")))},
        {"trigger", QStringLiteral("CodeSearchAfterInsert"),
         QStringLiteral("CREATE TRIGGER CodeSearchAfterInsert AFTER INSERT ON Code BEGIN %1 END")
             .arg(noteNew(QStringLiteral("new.rowid")))},
        {"trigger", QStringLiteral("CodeSearchBeforeUpdate"),
         QStringLiteral("CREATE TRIGGER CodeSearchBeforeUpdate BEFORE UPDATE ON Code BEGIN %1 %2 END")
             .arg(noteOldValues(QStringLiteral("old.rowid"), QStringLiteral("old.")),
                  noteReplaced(QStringLiteral("new.rowid")))},
        {"trigger", QStringLiteral("CodeSearchAfterUpdate"),
         QStringLiteral("CREATE TRIGGER CodeSearchAfterUpdate AFTER UPDATE ON Code BEGIN %1 END")
             .arg(noteNew(QStringLiteral("new.rowid")))},
        {"trigger", QStringLiteral("CodeSearchAfterDelete"),
         QStringLiteral("CREATE TRIGGER CodeSearchAfterDelete AFTER DELETE ON Code BEGIN %1 END")
             .arg(noteOldValues(QStringLiteral("old.rowid"), QStringLiteral("old.")))},
    };
    return objects;
}

const char *const shadowTables[] = {"CodeSearch_data", "CodeSearch_idx", "CodeSearch_content", "CodeSearch_docsize",
                                    "CodeSearch_config"};

constexpr qint64 nothingBuilt = std::numeric_limits<qint64>::min();

std::string sql(const QString &text)
{
    return text.toStdString();
}

std::optional<qint64> optionalInt(SQLite::Statement &statement)
{
    if (!statement.executeStep() || statement.getColumn(0).isNull())
        return std::nullopt;
    return statement.getColumn(0).getInt64();
}

} // namespace

struct SnippetIndex::Private
{
    QString path;
    bool readOnly;
    std::shared_ptr<IntegrityCheck> check;
    std::shared_ptr<SQLite::Database> db;
    int stepSize = 32; // records per step, adjusted to the time a step takes
    int rebuilds = 0;

    void requireWritable() const
    {
        if (readOnly) {
            throw RuntimeError(DatabaseError::ReadOnly,
                               SnippetIndex::tr("Cannot index the database '%1': it is read-only.").arg(path),
                               databaseErrorSource());
        }
        if (check) {
            check->waitForResult();
            if (auto damage = check->damage())
                throw *damage;
        }
    }

    // The last of the next stepSize row ids that `sql` lists after `from`
    // (its ?1; ?2 is the step's size); none when it lists none.
    std::optional<qint64> stepEnd(const char *sql, qint64 from)
    {
        SQLite::Statement last(*db, sql);
        last.bind(1, int64_t(from));
        last.bind(2, stepSize);
        return optionalInt(last);
    }

    // The noted records from `low` to `high`: the values the index holds
    // out, the current ones in, the notes gone.
    void indexNoted(qint64 low, qint64 high)
    {
        SQLite::Statement remove(*db, sql(QStringLiteral("INSERT INTO CodeSearch (CodeSearch, rowid, body) "
                                                         "SELECT 'delete', id, kodalin_fold(%1) FROM CodeSearchPending "
                                                         "WHERE id BETWEEN ?1 AND ?2 AND indexed")
                                              .arg(fieldList())));
        SQLite::Statement add(*db, sql(QStringLiteral("INSERT INTO CodeSearch (rowid, body) SELECT c.rowid, "
                                                      "kodalin_fold(%1) FROM CodeSearchPending p JOIN Code c ON "
                                                      "c.rowid = p.id WHERE p.id BETWEEN ?1 AND ?2")
                                           .arg(fieldList(QStringLiteral("c.")))));
        SQLite::Statement done(*db, "DELETE FROM CodeSearchPending WHERE id BETWEEN ?1 AND ?2");
        for (SQLite::Statement *statement : {&remove, &add, &done}) {
            statement->bind(1, int64_t(low));
            statement->bind(2, int64_t(high));
            statement->exec();
        }
    }

    // The next stepSize noted records up to `upTo`. False when none is noted.
    bool indexNoted(qint64 upTo)
    {
        const std::optional<qint64> high =
            stepEnd("SELECT max(id) FROM (SELECT id FROM CodeSearchPending WHERE id <= ?1 ORDER BY id LIMIT ?2)", upTo);
        if (high)
            indexNoted(std::numeric_limits<qint64>::min(), *high);
        return high.has_value();
    }

    // The next stepSize records of the build. False when the build is complete.
    bool buildNext(qint64 builtUpTo)
    {
        const std::optional<qint64> high =
            stepEnd("SELECT max(rowid) FROM (SELECT rowid FROM Code WHERE rowid > ?1 ORDER BY rowid LIMIT ?2)",
                    builtUpTo);
        if (!high) {
            db->exec("UPDATE CodeSearchInfo SET value = NULL WHERE name = 'built'");
            return false;
        }
        SQLite::Statement add(*db, sql(QStringLiteral("INSERT INTO CodeSearch (rowid, body) SELECT rowid, "
                                                      "kodalin_fold(%1) FROM Code WHERE rowid > ?1 AND rowid <= ?2")
                                           .arg(fieldList())));
        add.bind(1, int64_t(builtUpTo));
        add.bind(2, int64_t(*high));
        add.exec();
        // Notes of records the build has just indexed as they are now.
        SQLite::Statement done(*db, "DELETE FROM CodeSearchPending WHERE id > ?1 AND id <= ?2");
        done.bind(1, int64_t(builtUpTo));
        done.bind(2, int64_t(*high));
        done.exec();
        SQLite::Statement position(*db, "UPDATE CodeSearchInfo SET value = ?1 WHERE name = 'built'");
        position.bind(1, int64_t(*high));
        position.exec();
        return true;
    }

    // One step of stepSize records; false when nothing was left to do.
    bool step()
    {
        const std::optional<qint64> built = SnippetIndex::builtUpTo(*db);
        if (indexNoted(built.value_or(std::numeric_limits<qint64>::max())))
            return true;
        return built && buildNext(*built);
    }

    // Steps in one transaction until the budget has passed (one step at
    // least); true when nothing is left. Each commit waits for the disk, so
    // a transaction takes many steps.
    bool work(std::chrono::milliseconds budget)
    {
        QElapsedTimer clock;
        clock.start();
        // Immediate: the write lock is waited for at the start, where
        // waiting cannot lock out another writer.
        SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
        bool done = false;
        while (!done && clock.elapsed() < budget.count()) {
            QElapsedTimer stepClock;
            stepClock.start();
            done = !step();
            const qint64 took = stepClock.elapsed();
            if (took * 8 < budget.count() && stepSize < 4096)
                stepSize *= 2;
            else if (took * 2 > budget.count() && stepSize > 1)
                stepSize /= 2;
        }
        transaction.commit();
        return done;
    }

    void create()
    {
        for (const SchemaObject &object : schema())
            db->exec(sql(object.sql));
        SQLite::Statement info(*db, "INSERT INTO CodeSearchInfo (name, value) VALUES ('fold', ?1), ('built', ?2)");
        info.bind(1, TextFold::version);
        info.bind(2, int64_t(nothingBuilt));
        info.exec();
    }

    void dropAll()
    {
        for (const SchemaObject &object : schema()) {
            if (QLatin1String(object.type) == QLatin1String("trigger"))
                db->exec(sql(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(object.name)));
        }
        db->exec("DROP TABLE IF EXISTS CodeSearchPending");
        db->exec("DROP TABLE IF EXISTS CodeSearchInfo");
        try {
            db->exec("DROP TABLE IF EXISTS CodeSearch");
        } catch (const SQLite::Exception &e) {
            // FTS5 must read its own tables to drop itself: a table it
            // cannot read is taken out of the schema by hand.
            qCWarning(lcDatabase, "the search index of %s cannot be dropped as usual (%s); removing it from the "
                                  "schema", qPrintable(path), e.what());
            db->exec("PRAGMA writable_schema = ON");
            try {
                db->exec("DELETE FROM sqlite_schema WHERE type = 'table' AND name = 'CodeSearch'");
            } catch (...) {
                db->exec("PRAGMA writable_schema = RESET");
                throw;
            }
            db->exec("PRAGMA writable_schema = RESET");
        }
        for (const char *shadow : shadowTables)
            db->exec(std::string("DROP TABLE IF EXISTS ") + shadow);
    }

    // Drops what there is and makes the index anew, in one transaction
    // unless FTS5 cannot drop its table itself.
    void remake()
    {
        try {
            SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
            dropAll();
            create();
            transaction.commit();
            return;
        } catch (const SQLite::Exception &e) {
            if (!isIndexDamage(e))
                throw;
        }
        dropAll();
        SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
        create();
        transaction.commit();
    }

    void rebuild()
    {
        ++rebuilds;
        qCWarning(lcDatabase, "the search index of %s is damaged; it is built anew", qPrintable(path));
        remake();
    }
};

SnippetIndex::SnippetIndex(const SnippetDatabase &database)
    : SnippetIndex(database.m_connection, database.path(), database.isReadOnly(), database.m_check)
{
}

SnippetIndex::SnippetIndex(std::shared_ptr<SQLite::Database> connection, const QString &path, bool readOnly,
                           std::shared_ptr<IntegrityCheck> check)
    : d(std::make_unique<Private>())
{
    d->path = path;
    d->readOnly = readOnly;
    d->check = std::move(check);
    d->db = std::move(connection);
}

SnippetIndex::~SnippetIndex() = default;

SnippetIndex::State SnippetIndex::state() const
{
    try {
        SQLite::Statement objects(*d->db, "SELECT type, sql FROM sqlite_schema WHERE name = ?1");
        for (const SchemaObject &object : schema()) {
            objects.bind(1, sql(object.name));
            if (!objects.executeStep() || objects.getColumn(0).getString() != object.type
                || objects.getColumn(1).getString() != sql(object.sql))
                return State::Absent;
            objects.reset();
        }
        SQLite::Statement fold(*d->db, "SELECT value FROM CodeSearchInfo WHERE name = 'fold'");
        if (optionalInt(fold) != TextFold::version)
            return State::Absent;
        SQLite::Statement noted(*d->db, "SELECT EXISTS (SELECT 1 FROM CodeSearchPending)");
        noted.executeStep();
        if (builtUpTo(*d->db) || noted.getColumn(0).getInt() != 0)
            return State::Behind;
        return State::UpToDate;
    } catch (const SQLite::Exception &e) {
        qCDebug(lcDatabase, "the search index of %s cannot be read: %s", qPrintable(d->path), e.what());
        return State::Absent;
    }
}

void SnippetIndex::prepare()
{
    d->requireWritable();
    if (state() != State::Absent)
        return;
    try {
        d->remake();
        qCDebug(lcDatabase, "search index made in %s; it is built in the background", qPrintable(d->path));
    } catch (const SQLite::Exception &e) {
        throw sqliteError(e, d->path, SnippetIndex::tr("make the search index of"));
    }
}

bool SnippetIndex::update(std::chrono::milliseconds budget)
{
    d->requireWritable();
    const State current = state();
    if (current == State::UpToDate)
        return true;
    if (current == State::Absent)
        prepare();
    try {
        return d->work(budget);
    } catch (const SQLite::Exception &e) {
        if (!isIndexDamage(e) || d->rebuilds >= 2)
            throw sqliteError(e, d->path, SnippetIndex::tr("update the search index of"));
        try {
            d->rebuild();
        } catch (const SQLite::Exception &again) {
            throw sqliteError(again, d->path, SnippetIndex::tr("rebuild the search index of"));
        }
        return false;
    }
}

void SnippetIndex::updateRecord(qint64 rowid) noexcept
{
    try {
        SQLite::Statement exists(*d->db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = "
                                         "'CodeSearchPending'");
        const bool indexed = exists.executeStep();
        exists.reset();
        if (!indexed)
            return;
        SQLite::Transaction transaction(*d->db, SQLite::TransactionBehavior::IMMEDIATE);
        const std::optional<qint64> built = builtUpTo(*d->db);
        if (built && rowid > *built)
            return; // beyond the build: the build takes it up
        d->indexNoted(rowid, rowid);
        transaction.commit();
    } catch (const std::exception &e) {
        qCWarning(lcDatabase, "record %lld of %s waits to be indexed: %s", rowid, qPrintable(d->path), e.what());
    }
}

bool SnippetIndex::spotCheck(int samples)
{
    try {
        SQLite::Statement bounds(*d->db, "SELECT min(rowid), max(rowid) FROM Code");
        if (!bounds.executeStep() || bounds.getColumn(0).isNull())
            return true;
        const qint64 low = bounds.getColumn(0).getInt64();
        qint64 high = bounds.getColumn(1).getInt64();
        bounds.reset();
        if (const std::optional<qint64> built = builtUpTo(*d->db))
            high = std::min(high, *built);
        if (high < low)
            return true;
        SQLite::Statement pick(*d->db, sql(QStringLiteral("SELECT rowid, kodalin_fold(%1) FROM Code WHERE rowid >= ?1 "
                                                          "AND rowid NOT IN (SELECT id FROM CodeSearchPending) "
                                                          "ORDER BY rowid LIMIT 1")
                                               .arg(fieldList())));
        SQLite::Statement find(*d->db, "SELECT 1 FROM CodeSearch WHERE CodeSearch MATCH ?1 AND rowid = ?2");
        std::mt19937_64 random(std::random_device{}());
        for (int i = 0; i < samples; ++i) {
            pick.bind(1, int64_t(low + qint64(random() % quint64(high - low + 1))));
            if (!pick.executeStep()) {
                pick.reset();
                continue;
            }
            const qint64 rowid = pick.getColumn(0).getInt64();
            const QString body = QString::fromStdString(pick.getColumn(1).getString());
            pick.reset();
            if (rowid > high)
                continue;
            const QList<uint> characters = body.toUcs4().mid(0, SnippetSearch::trigramLength);
            const QString expression = SnippetSearch::matchExpression(
                QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), characters.size()));
            if (expression.isEmpty())
                continue;
            find.bind(1, sql(expression));
            find.bind(2, int64_t(rowid));
            const bool found = find.executeStep();
            find.reset();
            if (!found) {
                qCWarning(lcDatabase, "the search index of %s does not find record %lld", qPrintable(d->path), rowid);
                return false;
            }
        }
        return true;
    } catch (const SQLite::Exception &e) {
        if (isIndexDamage(e))
            return false;
        throw sqliteError(e, d->path, SnippetIndex::tr("check the search index of"));
    }
}

void SnippetIndex::rebuild()
{
    d->requireWritable();
    try {
        d->rebuild();
    } catch (const SQLite::Exception &e) {
        throw sqliteError(e, d->path, SnippetIndex::tr("rebuild the search index of"));
    }
}

void SnippetIndex::drop()
{
    d->requireWritable();
    try {
        SQLite::Transaction transaction(*d->db, SQLite::TransactionBehavior::IMMEDIATE);
        d->dropAll();
        transaction.commit();
    } catch (const SQLite::Exception &e) {
        throw sqliteError(e, d->path, SnippetIndex::tr("remove the search index of"));
    }
}

bool SnippetIndex::isIndexDamage(const SQLite::Exception &error)
{
    // FTS5 reports what it cannot make sense of in its tables as damage of
    // its own or as a plain error ("invalid fts5 file format", "SQL logic
    // error" for a table of it gone); the file's damage, locks and disk
    // errors have codes of their own.
    return error.getExtendedErrorCode() == SQLITE_CORRUPT_VTAB || (error.getErrorCode() & 0xff) == SQLITE_ERROR;
}

std::optional<qint64> SnippetIndex::builtUpTo(SQLite::Database &db)
{
    SQLite::Statement built(db, "SELECT value FROM CodeSearchInfo WHERE name = 'built'");
    return optionalInt(built);
}
