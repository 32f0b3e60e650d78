// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/singleinstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &lockPath)
    : m_path(lockPath.isEmpty() ? defaultLockPath() : lockPath)
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // Never treat a live lock as stale by its age: only a dead owner frees it.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("kodalin.lock"));
}

bool SingleInstance::acquire()
{
    if (m_lock->isLocked())
        return true;
    // tryLock removes a lock whose owner process no longer exists.
    return m_lock->tryLock(0);
}

void SingleInstance::release()
{
    m_lock->unlock();
}
