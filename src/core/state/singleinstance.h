// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Refuses a second running copy of the program. A lock left behind by a
// copy that crashed is recognised (its process is gone) and taken over.
class SingleInstance
{
public:
    // lockPath empty: "kodalin.lock" in the user's runtime folder.
    explicit SingleInstance(const QString &lockPath = QString());
    ~SingleInstance();

    // True when this is the only running copy (the lock is now ours).
    bool acquire();
    void release();
    QString lockPath() const { return m_path; }

    static QString defaultLockPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
