// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/recordset.h"

#include "platform/database/criteria.h"
#include "platform/database/databaseerrors.h"
#include "platform/database/integritycheck.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/snippetindex.h"
#include "platform/database/sqliteerror.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace {

constexpr int fieldCount = 6;

// Statements stay prepared for the life of the record set but never stay
// open between calls: an open statement would block VACUUM and backups.
class ResetOnExit
{
public:
    explicit ResetOnExit(SQLite::Statement &statement) : m_statement(statement) {}
    ~ResetOnExit() { m_statement.tryReset(); }
    ResetOnExit(const ResetOnExit &) = delete;
    ResetOnExit &operator=(const ResetOnExit &) = delete;

private:
    SQLite::Statement &m_statement;
};

RuntimeError recordError(int number, const QString &text)
{
    return RuntimeError(number, text, databaseErrorSource());
}

std::optional<QString> columnText(const SQLite::Column &column)
{
    if (column.isNull())
        return std::nullopt;
    return QString::fromUtf8(static_cast<const char *>(column.getText()), column.getBytes());
}

QString columnList()
{
    return SnippetDatabase::fieldNames().join(QStringLiteral(", "));
}

std::string sql(const QString &text)
{
    return text.toStdString();
}

} // namespace

struct RecordSet::Private
{
    enum class Position { Bof, Eof, Record, Deleted };
    using ChangeKey = std::pair<qint64, qint64>;

    explicit Private(const SnippetDatabase &database, const std::shared_ptr<SQLite::Database> &connection)
        : path(database.path())
        , readOnly(database.isReadOnly())
        , check(database.m_check)
        , db(connection)
        , index(database)
        , first(*db, "SELECT rowid FROM Code ORDER BY rowid LIMIT 1")
        , last(*db, "SELECT rowid FROM Code ORDER BY rowid DESC LIMIT 1")
        , next(*db, "SELECT rowid FROM Code WHERE rowid > ?1 ORDER BY rowid LIMIT 1")
        , previous(*db, "SELECT rowid FROM Code WHERE rowid < ?1 ORDER BY rowid DESC LIMIT 1")
        , exists(*db, "SELECT 1 FROM Code WHERE rowid = ?1")
        , load(*db, sql(QStringLiteral("SELECT %1 FROM Code WHERE rowid = ?1").arg(columnList())))
        , count(*db, "SELECT COUNT(*) FROM Code")
        , dataVersion(*db, "PRAGMA data_version")
    {
    }

    [[noreturn]] void fail(const SQLite::Exception &e, const QString &action) const
    {
        const int code = e.getErrorCode() & 0xff;
        if (check && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)) {
            check->markDamaged(RuntimeError(DatabaseError::CannotOpen,
                                            IntegrityCheck::damageText(path, QString::fromUtf8(e.what())),
                                            databaseErrorSource()));
        }
        throw sqliteError(e, path, action);
    }

    std::optional<qint64> rowidFrom(SQLite::Statement &statement, std::optional<qint64> bound = std::nullopt)
    {
        ResetOnExit reset(statement);
        if (bound)
            statement.bind(1, int64_t(*bound));
        if (statement.executeStep())
            return statement.getColumn(0).getInt64();
        return std::nullopt;
    }

    // Changes when this connection or any other one changes the database.
    ChangeKey changeKey() const
    {
        ResetOnExit reset(dataVersion);
        dataVersion.executeStep();
        return {dataVersion.getColumn(0).getInt64(), db->getTotalChanges()};
    }

    void setRecord(qint64 id)
    {
        position = Position::Record;
        rowid = id;
        bofFlag = false;
        eofFlag = false;
    }

    void dropBuffer()
    {
        mode = EditMode::None;
        changed.fill(false);
    }

    void requireCurrent() const
    {
        if (position == Position::Deleted)
            throw recordError(DatabaseError::RecordIsDeleted, RecordSet::tr("Record is deleted."));
        if (position != Position::Record) {
            throw recordError(DatabaseError::NoCurrentRecord,
                              position == Position::Bof
                                  ? RecordSet::tr("No current record: the position is before the first record (BOF).")
                                  : RecordSet::tr("No current record: the position is after the last record (EOF)."));
        }
    }

    void requireWritable() const
    {
        // A damaged file is refused before anything is written to it, with
        // the damage as the reason, also when the check had already found it
        // before this record set was opened (and the file counts as read-only).
        // A file read-only for another reason is refused without waiting.
        if (check && (!readOnly || check->isFinished())) {
            check->waitForResult();
            if (auto damage = check->damage())
                throw *damage;
        }
        if (readOnly) {
            throw recordError(DatabaseError::ReadOnly,
                              RecordSet::tr("Cannot update. The database '%1' is read-only.").arg(path));
        }
    }

    const Criteria::Values &currentValues()
    {
        requireCurrent();
        const ChangeKey key = changeKey();
        if (loadedRowid == rowid && loadedKey == key)
            return loaded;
        ResetOnExit reset(load);
        load.bind(1, int64_t(rowid));
        if (!load.executeStep()) {
            // Deleted through another connection since it became current.
            throw recordError(DatabaseError::RecordIsDeleted, RecordSet::tr("Record is deleted."));
        }
        for (int i = 0; i < fieldCount; ++i)
            loaded[size_t(i)] = columnText(load.getColumn(i));
        loadedRowid = rowid;
        loadedKey = key;
        return loaded;
    }

    static int fieldIndex(const QString &name)
    {
        const QStringList &names = SnippetDatabase::fieldNames();
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        throw recordError(DatabaseError::FieldNotFound,
                          RecordSet::tr("Item not found in this collection: the table \"Code\" has no field '%1' "
                                        "(its fields are %2).")
                              .arg(name, names.join(QStringLiteral(", "))));
    }

    const Criteria &parsed(const QString &text)
    {
        if (!criteria || criteria->text() != text)
            criteria = Criteria::parse(text, SnippetDatabase::fieldNames());
        return *criteria;
    }

    SQLite::Statement &scanStatement(const Criteria &criteria, bool forward)
    {
        std::string text = RecordSearch::scanSql(criteria, forward);
        auto it = scans.find(text);
        if (it == scans.end()) {
            // Criteria come and go as the user types: keep the last few.
            if (scans.size() >= 8)
                scans.clear();
            it = scans.emplace(text, SQLite::Statement(*db, text)).first;
        }
        return it->second;
    }

    // A write of table Code (one statement: the record and, through the
    // search index's triggers, the note of its change are written
    // together). A write that those triggers make fail (the index is
    // damaged: a table of it gone) drops the index, which is made anew
    // later, and runs again: a damaged index never keeps a record from
    // being saved.
    void write(const std::function<void()> &statement)
    {
        try {
            statement();
            return;
        } catch (const SQLite::Exception &e) {
            if (!SnippetIndex::isIndexDamage(e))
                throw;
            qCWarning(lcDatabase, "the search index of %s is damaged (%s); it is dropped and made anew later",
                      qPrintable(path), e.what());
        }
        index.drop();
        statement();
    }

    void adjustCount(const ChangeKey &before, int delta)
    {
        if (cachedCount >= 0 && countKey == before) {
            cachedCount += delta;
            countKey = changeKey();
        }
    }

    QString path;
    bool readOnly;
    std::shared_ptr<IntegrityCheck> check;
    std::shared_ptr<SQLite::Database> db;
    SnippetIndex index;
    SQLite::Statement first;
    SQLite::Statement last;
    SQLite::Statement next;
    SQLite::Statement previous;
    SQLite::Statement exists;
    SQLite::Statement load;
    // Prepared at the first write: a write's statement takes in the table's
    // triggers, which a read-only or damaged search index may break.
    std::optional<SQLite::Statement> insert;
    std::optional<SQLite::Statement> erase;
    SQLite::Statement count;
    mutable SQLite::Statement dataVersion;
    std::map<std::string, SQLite::Statement> scans;

    Position position = Position::Eof;
    qint64 rowid = 0;
    bool bofFlag = true;
    bool eofFlag = true;

    qint64 loadedRowid = std::numeric_limits<qint64>::min();
    ChangeKey loadedKey{-1, -1};
    Criteria::Values loaded = Criteria::Values(fieldCount);

    EditMode mode = EditMode::None;
    Criteria::Values buffer = Criteria::Values(fieldCount);
    std::array<bool, fieldCount> changed{};

    bool noMatch = false;
    qint64 lastModified = 0;

    qint64 cachedCount = -1;
    ChangeKey countKey{-1, -1};

    std::optional<Criteria> criteria;
};

RecordSet::RecordSet(const SnippetDatabase &database)
{
    try {
        d = std::make_unique<Private>(database, database.m_connection);
        if (const auto id = d->rowidFrom(d->first))
            d->setRecord(*id);
    } catch (const SQLite::Exception &e) {
        //: What failed, followed by the file's name in the database engine's messages (SqliteError)
        throw sqliteError(e, database.path(), RecordSet::tr("open the table \"Code\" of"));
    }
}

RecordSet::RecordSet(RecordSet &&) noexcept = default;
RecordSet &RecordSet::operator=(RecordSet &&) noexcept = default;
RecordSet::~RecordSet() = default;

bool RecordSet::bof() const
{
    return d->bofFlag;
}

bool RecordSet::eof() const
{
    return d->eofFlag;
}

bool RecordSet::hasCurrentRecord() const
{
    return d->position == Private::Position::Record;
}

void RecordSet::moveFirst()
{
    try {
        const auto id = d->rowidFrom(d->first);
        if (!id)
            throw recordError(DatabaseError::NoCurrentRecord, RecordSet::tr("No current record: the table is empty."));
        d->dropBuffer();
        d->setRecord(*id);
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("move to the first record of"));
    }
}

void RecordSet::moveLast()
{
    try {
        const auto id = d->rowidFrom(d->last);
        if (!id)
            throw recordError(DatabaseError::NoCurrentRecord, RecordSet::tr("No current record: the table is empty."));
        d->dropBuffer();
        d->setRecord(*id);
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("move to the last record of"));
    }
}

void RecordSet::moveNext()
{
    if (d->eofFlag) {
        throw recordError(DatabaseError::NoCurrentRecord,
                          RecordSet::tr("No current record: the position is already after the last record (EOF)."));
    }
    try {
        d->dropBuffer();
        const auto id = d->position == Private::Position::Bof ? d->rowidFrom(d->first)
                                                              : d->rowidFrom(d->next, d->rowid);
        if (id) {
            d->setRecord(*id);
        } else {
            d->position = Private::Position::Eof;
            d->eofFlag = true;
            d->bofFlag = !d->rowidFrom(d->first).has_value();
        }
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("move to the next record of"));
    }
}

void RecordSet::movePrevious()
{
    if (d->bofFlag) {
        throw recordError(DatabaseError::NoCurrentRecord,
                          RecordSet::tr("No current record: the position is already before the first record (BOF)."));
    }
    try {
        d->dropBuffer();
        const auto id = d->position == Private::Position::Eof ? d->rowidFrom(d->last)
                                                              : d->rowidFrom(d->previous, d->rowid);
        if (id) {
            d->setRecord(*id);
        } else {
            d->position = Private::Position::Bof;
            d->bofFlag = true;
            d->eofFlag = !d->rowidFrom(d->first).has_value();
        }
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("move to the previous record of"));
    }
}

void RecordSet::findFirst(const QString &criteria)
{
    find(FindKind::First, criteria);
}

void RecordSet::findLast(const QString &criteria)
{
    find(FindKind::Last, criteria);
}

void RecordSet::findNext(const QString &criteria)
{
    find(FindKind::Next, criteria);
}

void RecordSet::findPrevious(const QString &criteria)
{
    find(FindKind::Previous, criteria);
}

void RecordSet::find(FindKind kind, const QString &criteria)
{
    const RecordSearch search = prepareFind(kind, criteria);
    RecordSearch::Result result;
    if (search.m_from) {
        // Here the scan runs on this record set's connection, with its
        // statements kept prepared.
        try {
            result = RecordSearch::scan(d->scanStatement(search.m_criteria, search.m_forward), search.m_criteria,
                                        *search.m_from);
        } catch (const SQLite::Exception &e) {
            d->fail(e, RecordSet::tr("search"));
        }
    }
    completeFind(result);
}

RecordSearch RecordSet::prepareFind(FindKind kind, const QString &criteria)
{
    using Position = Private::Position;
    const Criteria &parsed = d->parsed(criteria);
    d->dropBuffer();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    bool forward = true;
    std::optional<qint64> from;
    switch (kind) {
    case FindKind::First:
        from = lowest;
        break;
    case FindKind::Last:
        forward = false;
        from = highest;
        break;
    case FindKind::Next:
        if (d->position == Position::Bof)
            from = lowest;
        else if (d->position != Position::Eof)
            from = d->rowid;
        break;
    case FindKind::Previous:
        forward = false;
        if (d->position == Position::Eof)
            from = highest;
        else if (d->position != Position::Bof)
            from = d->rowid;
        break;
    }
    return RecordSearch(d->path, parsed, forward, from);
}

void RecordSet::completeFind(const RecordSearch::Result &result)
{
    switch (result.outcome) {
    case RecordSearch::Outcome::Stopped:
        break;
    case RecordSearch::Outcome::NotFound:
        d->noMatch = true;
        break;
    case RecordSearch::Outcome::Found:
        d->noMatch = false;
        d->setRecord(result.rowid);
        break;
    }
}

bool RecordSet::noMatch() const
{
    return d->noMatch;
}

void RecordSet::addNew()
{
    d->requireWritable();
    d->dropBuffer();
    std::fill(d->buffer.begin(), d->buffer.end(), std::nullopt);
    d->mode = EditMode::Adding;
}

void RecordSet::edit()
{
    d->requireWritable();
    try {
        d->loadedRowid = std::numeric_limits<qint64>::min(); // edit what is stored now
        d->buffer = d->currentValues();
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("read the current record of"));
    }
    d->changed.fill(false);
    d->mode = EditMode::Editing;
}

void RecordSet::update()
{
    if (d->mode == EditMode::None) {
        throw recordError(DatabaseError::UpdateWithoutEdit,
                          RecordSet::tr("Update or CancelUpdate without AddNew or Edit."));
    }
    d->requireWritable(); // damage may have been found since the buffer opened
    try {
        if (d->mode == EditMode::Adding) {
            const auto before = d->changeKey();
            d->write([this] {
                if (!d->insert) {
                    d->insert.emplace(
                        *d->db,
                        sql(QStringLiteral("INSERT INTO Code (%1) VALUES (?1, ?2, ?3, ?4, ?5, ?6)").arg(columnList())));
                }
                SQLite::Statement &insert = *d->insert;
                ResetOnExit reset(insert);
                for (int i = 0; i < fieldCount; ++i) {
                    const auto &value = d->buffer[size_t(i)];
                    if (value)
                        insert.bind(i + 1, value->toStdString());
                    else
                        insert.bind(i + 1);
                }
                insert.exec();
                d->lastModified = d->db->getLastInsertRowid();
            });
            d->index.updateRecord(d->lastModified);
            d->adjustCount(before, +1);
        } else {
            QStringList assignments;
            std::vector<int> fields;
            for (int i = 0; i < fieldCount; ++i) {
                if (d->changed[size_t(i)]) {
                    fields.push_back(i);
                    assignments << QStringLiteral("%1 = ?%2").arg(SnippetDatabase::fieldNames().at(i)).arg(fields.size());
                }
            }
            if (!fields.empty()) {
                const std::string text = sql(QStringLiteral("UPDATE Code SET %1 WHERE rowid = ?%2")
                                                 .arg(assignments.join(QStringLiteral(", ")))
                                                 .arg(fields.size() + 1));
                d->write([this, &text, &fields] {
                    SQLite::Statement statement(*d->db, text);
                    for (size_t k = 0; k < fields.size(); ++k) {
                        const auto &value = d->buffer[size_t(fields[k])];
                        if (value)
                            statement.bind(int(k) + 1, value->toStdString());
                        else
                            statement.bind(int(k) + 1);
                    }
                    statement.bind(int(fields.size()) + 1, int64_t(d->rowid));
                    if (statement.exec() == 0)
                        throw recordError(DatabaseError::RecordIsDeleted, RecordSet::tr("Record is deleted."));
                });
                d->index.updateRecord(d->rowid);
            }
            d->lastModified = d->rowid;
        }
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("save the record in"));
    }
    d->dropBuffer();
}

void RecordSet::cancelUpdate()
{
    if (d->mode == EditMode::None) {
        throw recordError(DatabaseError::UpdateWithoutEdit,
                          RecordSet::tr("Update or CancelUpdate without AddNew or Edit."));
    }
    d->dropBuffer();
}

void RecordSet::remove()
{
    d->requireWritable();
    d->requireCurrent();
    try {
        const auto before = d->changeKey();
        d->write([this] {
            if (!d->erase)
                d->erase.emplace(*d->db, "DELETE FROM Code WHERE rowid = ?1");
            SQLite::Statement &erase = *d->erase;
            ResetOnExit reset(erase);
            erase.bind(1, int64_t(d->rowid));
            if (erase.exec() == 0)
                throw recordError(DatabaseError::RecordIsDeleted, RecordSet::tr("Record is deleted."));
        });
        d->index.updateRecord(d->rowid);
        d->adjustCount(before, -1);
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("delete the record from"));
    }
    d->dropBuffer();
    d->position = Private::Position::Deleted;
}

RecordSet::EditMode RecordSet::editMode() const
{
    return d->mode;
}

bool RecordSet::hasChanges() const
{
    for (bool changed : d->changed) {
        if (changed)
            return true;
    }
    return false;
}

int RecordSet::recordCount() const
{
    try {
        const auto key = d->changeKey();
        if (d->cachedCount < 0 || d->countKey != key) {
            ResetOnExit reset(d->count);
            d->count.executeStep();
            d->cachedCount = d->count.getColumn(0).getInt64();
            d->countKey = key;
        }
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("count the records of"));
    }
    return int(d->cachedCount);
}

QVariant RecordSet::value(const QString &field) const
{
    const int index = Private::fieldIndex(field);
    const std::optional<QString> *value = nullptr;
    if (d->mode != EditMode::None) {
        value = &d->buffer[size_t(index)];
    } else {
        try {
            value = &d->currentValues()[size_t(index)];
        } catch (const SQLite::Exception &e) {
            d->fail(e, RecordSet::tr("read the current record of"));
        }
    }
    return *value ? QVariant(**value) : QVariant();
}

QString RecordSet::text(const QString &field) const
{
    const QVariant v = value(field);
    return v.isValid() ? v.toString() : QString();
}

void RecordSet::setValue(const QString &field, const QVariant &value)
{
    const int index = Private::fieldIndex(field);
    if (d->mode == EditMode::None) {
        throw recordError(DatabaseError::UpdateWithoutEdit,
                          RecordSet::tr("Update or CancelUpdate without AddNew or Edit: call Edit or AddNew "
                                        "before changing the field '%1'.")
                              .arg(field));
    }
    d->buffer[size_t(index)] = value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
    d->changed[size_t(index)] = true;
}

qint64 RecordSet::bookmark() const
{
    d->requireCurrent();
    return d->rowid;
}

void RecordSet::setBookmark(qint64 bookmark)
{
    try {
        if (!d->rowidFrom(d->exists, bookmark)) {
            throw recordError(DatabaseError::BadBookmark,
                              RecordSet::tr("Not a valid bookmark: record %1 no longer exists.").arg(bookmark));
        }
    } catch (const SQLite::Exception &e) {
        d->fail(e, RecordSet::tr("go to a bookmark in"));
    }
    d->dropBuffer();
    d->setRecord(bookmark);
}

qint64 RecordSet::lastModified() const
{
    return d->lastModified;
}
