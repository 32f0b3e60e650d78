// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class IntegrityCheck;
class SnippetDatabase;
struct sqlite3;

// Keeps the search index (SnippetIndex) of an open database up to date, on a
// thread and a connection of its own, so that building it for a large
// database (seconds to minutes, most of it waiting for the disk) never holds
// up the windows.
//
// Once the database's structure check has found the file sound, and after a
// pause that leaves the start-up its disk, it makes the index when the file
// has none and builds it in transactions of a fraction of a second, with a
// pause after each in which the program's own writes get the file. Then it
// looks every few seconds for records that other programs changed. A
// database that may not be written, or that the check found damaged, is
// left alone; so is one whose index cannot be made (logged): searches then
// read every record, which is slower but finds the same.
//
// Dropping the keeper stops it at once and waits for its thread; it must go
// before the database it was made for.
class SnippetIndexKeeper
{
public:
    struct Timing
    {
        std::chrono::milliseconds startDelay{5000}; // past the start-up's splash
        std::chrono::milliseconds work{400};  // one transaction
        std::chrono::milliseconds pause{100}; // between two
        std::chrono::milliseconds idleCheck{5000};
    };

    explicit SnippetIndexKeeper(const SnippetDatabase &database);
    SnippetIndexKeeper(const SnippetDatabase &database, Timing timing);
    ~SnippetIndexKeeper();
    SnippetIndexKeeper(const SnippetIndexKeeper &) = delete;
    SnippetIndexKeeper &operator=(const SnippetIndexKeeper &) = delete;

    // Looks for changed records now instead of at the next idle check.
    void wake();
    // Waits until the index is up to date, or the keeper has given up;
    // true when up to date. For tests and benchmarks.
    bool waitUntilUpToDate(std::chrono::milliseconds timeout);

private:
    enum class Phase { Starting, Working, UpToDate, Stopped };

    void run();
    void work();
    // Waits for `time`, a stop or a wake; false on a stop.
    bool sleep(std::chrono::milliseconds time);
    void setPhase(Phase phase);

    QString m_path;
    bool m_readOnly;
    std::shared_ptr<IntegrityCheck> m_check;
    Timing m_timing;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Phase m_phase = Phase::Starting;
    bool m_stop = false;
    bool m_woken = false;
    sqlite3 *m_connection = nullptr; // while open, for sqlite3_interrupt()
    std::thread m_thread;
};
