// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/snippetsearch.h"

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

#include <functional>
#include <limits>

namespace {

enum class Shape { Scan, IndexUpToDate, IndexBehind };

QString fieldList(const QString &prefix = QString())
{
    QStringList fields;
    for (const QString &field : SnippetDatabase::fieldNames())
        fields << prefix + field;
    return fields.join(QStringLiteral(", "));
}

// ?1 the needle, ?2 the limit, ?3 the index's query, ?4 the last record built.
std::string searchSql(Shape shape, bool withFields)
{
    const QString fields = withFields ? QStringLiteral(", ") + fieldList() : QString();
    QString text;
    switch (shape) {
    case Shape::Scan:
        text = QStringLiteral("SELECT rowid%1 FROM Code WHERE kodalin_contains(?1, %2) ORDER BY rowid LIMIT ?2")
                   .arg(fields, fieldList());
        break;
    case Shape::IndexUpToDate:
        // The index gives its records in row order, the join reads each once.
        text = QStringLiteral("SELECT c.rowid%1 FROM CodeSearch s JOIN Code c ON c.rowid = s.rowid "
                              "WHERE s.CodeSearch MATCH ?3 AND kodalin_contains(?1, %2) ORDER BY s.rowid LIMIT ?2")
                   .arg(withFields ? QStringLiteral(", ") + fieldList(QStringLiteral("c.")) : QString(),
                        fieldList(QStringLiteral("c.")));
        break;
    case Shape::IndexBehind:
        // Besides the index's candidates: the records it does not hold yet
        // and those noted as changed since.
        text = QStringLiteral("SELECT rowid%1 FROM Code WHERE (rowid > ?4 OR rowid IN (SELECT rowid FROM CodeSearch "
                              "WHERE CodeSearch MATCH ?3) OR rowid IN (SELECT id FROM CodeSearchPending)) "
                              "AND kodalin_contains(?1, %2) ORDER BY rowid LIMIT ?2")
                   .arg(fields, fieldList());
        break;
    }
    return text.toStdString();
}

// Ends SQLite's work on the statement when the deadline has passed.
class DeadlineGuard
{
public:
    DeadlineGuard(sqlite3 *db, QDeadlineTimer deadline)
        : m_db(db)
        , m_deadline(deadline)
    {
        if (!m_deadline.isForever())
            sqlite3_progress_handler(m_db, 1000, &DeadlineGuard::check, this);
    }
    ~DeadlineGuard() { sqlite3_progress_handler(m_db, 0, nullptr, nullptr); }
    DeadlineGuard(const DeadlineGuard &) = delete;
    DeadlineGuard &operator=(const DeadlineGuard &) = delete;

    bool expired() const { return m_expired; }

private:
    static int check(void *data)
    {
        auto *guard = static_cast<DeadlineGuard *>(data);
        guard->m_expired = guard->m_deadline.hasExpired();
        return guard->m_expired ? 1 : 0;
    }

    sqlite3 *m_db;
    QDeadlineTimer m_deadline;
    bool m_expired = false;
};

qsizetype codePoints(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++count;
    }
    return count;
}

} // namespace

struct SnippetSearch::Private
{
    const SnippetDatabase *database;
    std::shared_ptr<SQLite::Database> db;

    Shape shape(const QString &needle) const
    {
        if (database->isReadOnly() || codePoints(needle) < trigramLength)
            return Shape::Scan;
        switch (SnippetIndex(*database).state()) {
        case SnippetIndex::State::Absent: return Shape::Scan;
        case SnippetIndex::State::Behind: return Shape::IndexBehind;
        case SnippetIndex::State::UpToDate: return Shape::IndexUpToDate;
        }
        return Shape::Scan;
    }

    // Runs the search; each row found goes to `take`, which says whether to
    // go on. False when the deadline ended it.
    bool run(const QString &needle, int limit, bool withFields, QDeadlineTimer deadline,
             const std::function<bool(SQLite::Statement &)> &take)
    {
        Shape chosen = shape(needle);
        for (;;) {
            bool damagedIndex = false;
            {
                DeadlineGuard guard(db->getHandle(), deadline);
                try {
                    SQLite::Statement statement(*db, searchSql(chosen, withFields));
                    statement.bind(1, needle.toStdString());
                    statement.bind(2, limit);
                    if (chosen != Shape::Scan) {
                        statement.bind(3, matchExpression(needle).toStdString());
                        if (chosen == Shape::IndexBehind) {
                            const auto built = SnippetIndex::builtUpTo(*db);
                            statement.bind(4, int64_t(built.value_or(std::numeric_limits<qint64>::max())));
                        }
                    }
                    while (statement.executeStep()) {
                        if (!take(statement))
                            break;
                    }
                    return true;
                } catch (const SQLite::Exception &e) {
                    if (guard.expired())
                        return false;
                    if (chosen == Shape::Scan || !SnippetIndex::isIndexDamage(e))
                        fail(e);
                    qCWarning(lcDatabase, "searching the index of %s failed: %s", qPrintable(database->path()),
                              e.what());
                    damagedIndex = true;
                }
            }
            // The statement is gone: the index can be dropped now.
            if (damagedIndex) {
                try {
                    SnippetIndex(*database).rebuild();
                } catch (const RuntimeError &error) {
                    qCWarning(lcDatabase, "%s", qPrintable(error.description()));
                }
                chosen = Shape::Scan;
            }
        }
    }

    [[noreturn]] void fail(const SQLite::Exception &e) const
    {
        const int code = e.getErrorCode() & 0xff;
        if (database->m_check && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)) {
            database->m_check->markDamaged(
                RuntimeError(DatabaseError::CannotOpen,
                             IntegrityCheck::damageText(database->path(), QString::fromUtf8(e.what())),
                             databaseErrorSource()));
        }
        throw sqliteError(e, database->path(), QStringLiteral("search"));
    }
};

SnippetSearch::SnippetSearch(const SnippetDatabase &database)
    : d(std::make_unique<Private>(Private{&database, database.m_connection}))
{
}

SnippetSearch::~SnippetSearch() = default;

SnippetSearch::Found SnippetSearch::find(const QString &needle, int limit, QDeadlineTimer deadline)
{
    Found found;
    const int fieldCount = int(SnippetDatabase::fieldNames().size());
    found.complete = d->run(needle, limit, true, deadline, [&found, fieldCount](SQLite::Statement &row) {
        Match match;
        match.rowid = row.getColumn(0).getInt64();
        for (int i = 1; i <= fieldCount; ++i) {
            const SQLite::Column column = row.getColumn(i);
            match.fields << QString::fromUtf8(static_cast<const char *>(column.getText()), column.getBytes());
        }
        found.matches.append(std::move(match));
        return true;
    });
    return found;
}

SnippetSearch::Count SnippetSearch::count(const QString &needle, int cap, QDeadlineTimer deadline)
{
    Count result;
    const bool complete = d->run(needle, cap + 1, false, deadline, [&result, cap](SQLite::Statement &) {
        if (result.count == cap) {
            result.atLeast = true;
            return false;
        }
        ++result.count;
        return true;
    });
    if (!complete)
        result.atLeast = true;
    return result;
}

SnippetSearch::Method SnippetSearch::method(const QString &needle) const
{
    return d->shape(needle) == Shape::Scan ? Method::Scan : Method::Index;
}

QString SnippetSearch::matchExpression(const QString &needle)
{
    const QList<uint> characters = needle.toUcs4();
    const qsizetype size = characters.size();
    if (size < trigramLength)
        return {};
    QStringList strings;
    const auto quoted = [&characters](qsizetype from) {
        QString text = QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData() + from),
                                         trigramLength);
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    for (qsizetype from = 0; from + trigramLength <= size; from += trigramLength)
        strings << quoted(from);
    if (size % trigramLength != 0)
        strings << quoted(size - trigramLength);
    return strings.join(QStringLiteral(" AND "));
}
