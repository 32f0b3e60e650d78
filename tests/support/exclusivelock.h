// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct sqlite3;

// Holds an exclusive lock on a database file, as another program in the
// middle of writing it would: no connection can read the file until
// release(). Lets a test keep long work waiting without any timing.
class ExclusiveLock
{
public:
    explicit ExclusiveLock(const QString &path);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock &) = delete;
    ExclusiveLock &operator=(const ExclusiveLock &) = delete;

    bool isHeld() const { return m_db != nullptr; }
    void release();

private:
    sqlite3 *m_db = nullptr;
};
