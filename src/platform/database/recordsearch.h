// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/database/criteria.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace SQLite {
class Statement;
}

// The scan of one find, apart from its record set: the parsed criteria, the
// direction and the record it starts after (RecordSet::prepareFind makes
// it). run() reads the database file through a read-only connection of its
// own, so it may run on a worker thread while the record set and its
// connection stay with theirs; RecordSet::completeFind() then takes the
// answer as the find would have.
class RecordSearch
{
public:
    enum class Outcome { Found, NotFound, Stopped };
    struct Result
    {
        Outcome outcome = Outcome::NotFound;
        qint64 rowid = 0; // the record found
    };
    // Asked before the scan, every few hundred steps of SQLite's scan and
    // while another program keeps the file locked: true ends the scan as
    // Stopped, and it is not asked again.
    using StopRequest = std::function<bool()>;

    // Throws RuntimeError as the find does (3218 when the file stays locked
    // for SnippetDatabase::lockWaitMs, ...), unless a stop was asked for.
    Result run(const StopRequest &stopRequested = {}) const;

private:
    friend class RecordSet;

    RecordSearch(QString path, Criteria criteria, bool forward, std::optional<qint64> from);

    // "SELECT rowid FROM Code WHERE rowid > ?<n+1> AND (<condition>) ORDER
    // BY rowid LIMIT 1" (backwards: < and DESC) for a condition with n
    // parameters, on a connection with CriteriaFunctions: the scan statement
    // of every connection.
    static std::string scanSql(const Criteria &criteria, bool forward);
    // The first record of such a statement after `from`.
    static Result scan(SQLite::Statement &statement, const Criteria &criteria, qint64 from);

    QString m_path;
    Criteria m_criteria;
    bool m_forward = true;
    std::optional<qint64> m_from; // none: nothing lies in that direction
};
