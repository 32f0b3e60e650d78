// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/recordsearch.h"

#include "platform/database/criteriafunctions.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/sqliteerror.h"
#include "platform/logging.h"

#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <chrono>

namespace {

// The caller's stop request, asked until it first says yes.
class Stop
{
public:
    explicit Stop(const RecordSearch::StopRequest &request) : m_request(request) {}

    bool requested()
    {
        if (!m_stopped && m_request)
            m_stopped = m_request();
        return m_stopped;
    }

    // SQLite's progress handler: a non-zero answer interrupts the scan.
    static int progress(void *data)
    {
        return static_cast<Stop *>(data)->requested() ? 1 : 0;
    }

private:
    const RecordSearch::StopRequest &m_request;
    bool m_stopped = false;
};

// SQLite virtual machine steps between two questions: a few microseconds.
constexpr int stepsPerQuestion = 200;

// Waits for a lock as the record set's own connection does (lockWaitMs),
// but gives up at once when the scan is to stop.
struct LockWait
{
    Stop &stop;
    std::chrono::steady_clock::time_point since;

    static int retry(void *data, int attempt)
    {
        auto &wait = *static_cast<LockWait *>(data);
        const auto now = std::chrono::steady_clock::now();
        if (attempt == 0)
            wait.since = now;
        if (wait.stop.requested())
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

std::string RecordSearch::scanSql(const Criteria &criteria, bool forward)
{
    // The condition holds no text of the criteria: its literals are
    // parameters and its column names come from the fixed field list. The
    // record to start after is the parameter that follows the literals.
    const std::string from = "?" + std::to_string(criteria.parameters().size() + 1);
    const std::string range = forward ? "rowid > " + from : "rowid < " + from;
    const char *order = forward ? "ORDER BY rowid" : "ORDER BY rowid DESC";
    return "SELECT rowid FROM Code WHERE " + range + " AND (" + criteria.condition() + ") " + order + " LIMIT 1";
}

RecordSearch::Result RecordSearch::scan(SQLite::Statement &statement, const Criteria &criteria, qint64 from)
{
    // Never left open, whatever happens: an open statement would block
    // VACUUM and backups.
    struct ResetOnExit
    {
        SQLite::Statement &statement;
        ~ResetOnExit() { statement.tryReset(); }
    } reset{statement};
    const std::vector<std::string> &parameters = criteria.parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
        statement.bind(int(i) + 1, parameters[i]);
    statement.bind(int(parameters.size()) + 1, int64_t(from));
    if (statement.executeStep())
        return {Outcome::Found, statement.getColumn(0).getInt64()};
    return {};
}

RecordSearch::Result RecordSearch::run(const StopRequest &stopRequested) const
{
    if (!m_from)
        return {};
    Stop stop(stopRequested);
    if (stop.requested())
        return {Outcome::Stopped, 0};
    LockWait wait{stop, {}};
    try {
        SQLite::Database db(QFile::encodeName(m_path).toStdString(), SQLite::OPEN_READONLY);
        sqlite3_busy_handler(db.getHandle(), &LockWait::retry, &wait);
        if (stopRequested)
            sqlite3_progress_handler(db.getHandle(), stepsPerQuestion, &Stop::progress, &stop);
        CriteriaFunctions::install(db.getHandle());
        SQLite::Statement statement(db, scanSql(m_criteria, m_forward));
        return scan(statement, m_criteria, *m_from);
    } catch (const SQLite::Exception &e) {
        // Stopped while scanning (SQLite reports it as interrupted) or while
        // waiting for a lock: a stop like any other.
        if (stop.requested()) {
            qCDebug(lcDatabase, "search in %s stopped on request", qPrintable(m_path));
            return {Outcome::Stopped, 0};
        }
        throw sqliteError(e, m_path, QStringLiteral("search"));
    }
}
