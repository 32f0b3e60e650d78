// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/snippetindexkeeper.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/integritycheck.h"
#include "platform/database/searchfunctions.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/snippetindex.h"
#include "platform/database/sqliteerror.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include <QElapsedTimer>
#include <QFile>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

SnippetIndexKeeper::SnippetIndexKeeper(const SnippetDatabase &database)
    : SnippetIndexKeeper(database, Timing())
{
}

SnippetIndexKeeper::SnippetIndexKeeper(const SnippetDatabase &database, Timing timing)
    : m_path(database.path())
    , m_readOnly(database.isReadOnly())
    , m_check(database.m_check)
    , m_timing(timing)
{
    m_thread = std::thread(&SnippetIndexKeeper::run, this);
}

SnippetIndexKeeper::~SnippetIndexKeeper()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        if (m_connection)
            sqlite3_interrupt(m_connection);
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SnippetIndexKeeper::wake()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
    }
    m_changed.notify_all();
}

bool SnippetIndexKeeper::waitUntilUpToDate(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, timeout, [this] { return m_phase == Phase::UpToDate || m_phase == Phase::Stopped; });
    return m_phase == Phase::UpToDate;
}

bool SnippetIndexKeeper::sleep(std::chrono::milliseconds time)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, time, [this] { return m_stop || m_woken; });
    m_woken = false;
    return !m_stop;
}

void SnippetIndexKeeper::setPhase(Phase phase)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_phase = phase;
    }
    m_changed.notify_all();
}

void SnippetIndexKeeper::run()
{
    work();
    setPhase(Phase::Stopped);
}

void SnippetIndexKeeper::work()
{
    if (m_readOnly)
        return;
    // Nothing is written before the check has found the file sound.
    while (!m_check->isFinished()) {
        if (!sleep(std::chrono::milliseconds(50)))
            return;
    }
    if (m_check->damage() || !sleep(m_timing.startDelay))
        return;
    std::shared_ptr<SQLite::Database> db;
    try {
        db = std::make_shared<SQLite::Database>(QFile::encodeName(m_path).toStdString(), SQLite::OPEN_READWRITE);
        db->setBusyTimeout(SnippetDatabase::lockWaitMs);
        SearchFunctions::install(db->getHandle());
        // Room for most of a transaction's pages. One that overflows it locks
        // readers out until its commit (a transaction takes 400 ms at most);
        // a larger cache would lift the program's memory by as much for the
        // whole first build of the index.
        db->exec("PRAGMA cache_size = -4096");
    } catch (const SQLite::Exception &e) {
        qCWarning(lcDatabase, "%s", qPrintable(sqliteError(e, m_path, QStringLiteral("index")).description()));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop)
            return;
        m_connection = db->getHandle();
    }
    SnippetIndex index(db, m_path, false, m_check);
    QElapsedTimer clock;
    clock.start();
    bool upToDate = false;
    bool checked = false; // by samples, once the index is up to date
    for (;;) {
        try {
            upToDate = index.update(m_timing.work);
            if (upToDate && !checked) {
                checked = true;
                qCDebug(lcDatabase, "search index of %s up to date after %lld ms", qPrintable(m_path),
                        clock.elapsed());
                if (!index.spotCheck(16)) {
                    index.rebuild();
                    upToDate = false;
                }
            }
        } catch (const RuntimeError &error) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stop)
                    break;
            }
            // Another program (or a long find) holds the file: later.
            if (error.number() == DatabaseError::Locked) {
                upToDate = false;
                if (!sleep(m_timing.idleCheck))
                    break;
                continue;
            }
            qCWarning(lcDatabase, "the search index of %s is not kept: %s", qPrintable(m_path),
                      qPrintable(error.description()));
            break;
        }
        setPhase(upToDate ? Phase::UpToDate : Phase::Working);
        if (!sleep(upToDate ? m_timing.idleCheck : m_timing.pause))
            break;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connection = nullptr;
}
