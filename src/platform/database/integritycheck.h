// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;

// The full structure check of a database file (PRAGMA quick_check), which
// reads every page: on a large file that is seconds, so an open does only
// the cheap checks and this one runs afterwards on a read-only connection
// and a thread of its own, after a pause that leaves the disk to the first
// reads of the file (its first record, its count) unless a write asks for
// the result sooner. Until it has finished nothing may be written
// (waitForResult()); when it finds damage the database is read-only for the
// rest of the session. Damage SQLite reports during any other statement
// counts the same (markDamaged()).
class IntegrityCheck
{
    Q_DECLARE_TR_FUNCTIONS(IntegrityCheck)

public:
    // Starts the check after `pause` (at once by default); `finished` is
    // called on the check's thread when it has a result (not when it was
    // stopped).
    explicit IntegrityCheck(QString path, std::function<void()> finished = {},
                            std::chrono::milliseconds pause = std::chrono::milliseconds(0));
    // Stops a check still running (between two pages) and waits for its thread.
    ~IntegrityCheck();
    IntegrityCheck(const IntegrityCheck &) = delete;
    IntegrityCheck &operator=(const IntegrityCheck &) = delete;

    // Called on the check's thread when a result is there; replaces the one
    // given to the constructor. Set it before relying on it: a check that
    // finished earlier is not announced again.
    void setFinishedCallback(std::function<void()> finished);

    bool isFinished() const;
    // Ends the pause before the check, if any, and waits for its result.
    void waitForResult() const;
    // The damage found (3049, naming the file and what is wrong), none while
    // running or when the file is sound. A check that could not run (the
    // file locked for long, a read error) finds no damage: the cheap checks
    // and SQLite's own reports during use still hold.
    std::optional<RuntimeError> damage() const;
    void markDamaged(const RuntimeError &error);

    // The text of a damage report for `path` with SQLite's findings.
    static QString damageText(const QString &path, const QString &findings);

private:
    void run();
    void finish(std::optional<RuntimeError> damage);

    QString m_path;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_done;
    std::function<void()> m_finished;
    bool m_finishedFlag = false;
    std::optional<RuntimeError> m_damage;
    std::atomic_bool m_stop{false};
    std::chrono::milliseconds m_pause;
    mutable bool m_wanted = false; // the result is waited for: no more pause
    mutable std::condition_variable m_wake;
    sqlite3 *m_connection = nullptr; // while the check runs, for sqlite3_interrupt()
    std::thread m_thread;
};
