// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/recordsearch.h"

#include "platform/database/snippetdatabase.h"
#include "platform/database/sqliteerror.h"
#include "platform/logging.h"

#include <QFile>
#include <QStringList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <chrono>

namespace {

std::optional<QString> columnText(const SQLite::Column &column)
{
    if (column.isNull())
        return std::nullopt;
    return QString::fromUtf8(static_cast<const char *>(column.getText()), column.getBytes());
}

// Waits for a lock as the record set's own connection does (lockWaitMs),
// but gives up at once when the scan is to stop.
struct LockWait
{
    const RecordSearch::StopRequest &stopRequested;
    std::chrono::steady_clock::time_point since;

    static int retry(void *data, int attempt)
    {
        auto &wait = *static_cast<LockWait *>(data);
        const auto now = std::chrono::steady_clock::now();
        if (attempt == 0)
            wait.since = now;
        if (wait.stopRequested && wait.stopRequested())
            return 0;
        if (now - wait.since >= std::chrono::milliseconds(SnippetDatabase::lockWaitMs))
            return 0;
        sqlite3_sleep(10);
        return 1;
    }
};

} // namespace

RecordSearch::RecordSearch(QString path, Criteria criteria, bool forward, std::optional<qint64> from)
    : m_path(std::move(path))
    , m_criteria(std::move(criteria))
    , m_forward(forward)
    , m_from(from)
{
}

std::string RecordSearch::scanSql(const std::vector<int> &fields, bool forward)
{
    // Column names come from the fixed field list, never from the criteria text.
    QStringList columns;
    for (int field : fields)
        columns << SnippetDatabase::fieldNames().at(field);
    const QString text = forward ? QStringLiteral("SELECT rowid, %1 FROM Code WHERE rowid > ?1 ORDER BY rowid")
                                 : QStringLiteral("SELECT rowid, %1 FROM Code WHERE rowid < ?1 ORDER BY rowid DESC");
    return text.arg(columns.join(QStringLiteral(", "))).toStdString();
}

RecordSearch::Result RecordSearch::scan(SQLite::Statement &statement, const Criteria &criteria, qint64 from,
                                        const StopRequest &stopRequested)
{
    // Never left open, whatever happens: an open statement would block
    // VACUUM and backups.
    struct ResetOnExit
    {
        SQLite::Statement &statement;
        ~ResetOnExit() { statement.tryReset(); }
    } reset{statement};
    const std::vector<int> &fields = criteria.fields();
    statement.bind(1, int64_t(from));
    Criteria::Values values(size_t(SnippetDatabase::fieldNames().size()));
    Result result;
    for (;;) {
        if (stopRequested && stopRequested()) {
            result.outcome = Outcome::Stopped;
            break;
        }
        if (!statement.executeStep())
            break;
        for (size_t i = 0; i < fields.size(); ++i)
            values[size_t(fields[i])] = columnText(statement.getColumn(int(i) + 1));
        if (criteria.matches(values)) {
            result = {Outcome::Found, statement.getColumn(0).getInt64()};
            break;
        }
    }
    return result;
}

RecordSearch::Result RecordSearch::run(const StopRequest &stopRequested) const
{
    if (!m_from)
        return {};
    LockWait wait{stopRequested, {}};
    try {
        SQLite::Database db(QFile::encodeName(m_path).toStdString(), SQLite::OPEN_READONLY);
        sqlite3_busy_handler(db.getHandle(), &LockWait::retry, &wait);
        SQLite::Statement statement(db, scanSql(m_criteria.fields(), m_forward));
        const Result result = scan(statement, m_criteria, *m_from, stopRequested);
        if (result.outcome == Outcome::Stopped)
            qCDebug(lcDatabase, "search in %s stopped on request", qPrintable(m_path));
        return result;
    } catch (const SQLite::Exception &e) {
        // A lock wait given up for a stop ends like any other stop.
        if (stopRequested && stopRequested()) {
            qCDebug(lcDatabase, "search in %s stopped on request while the file was locked", qPrintable(m_path));
            return {Outcome::Stopped, 0};
        }
        throw sqliteError(e, m_path, QStringLiteral("search"));
    }
}
