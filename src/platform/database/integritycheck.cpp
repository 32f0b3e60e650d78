// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/integritycheck.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/sqliteerror.h"
#include "platform/logging.h"

#include <QFile>
#include <QStringList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

IntegrityCheck::IntegrityCheck(QString path, std::function<void()> finished, std::chrono::milliseconds pause)
    : m_path(std::move(path))
    , m_finished(std::move(finished))
    , m_pause(pause)
{
    m_thread = std::thread(&IntegrityCheck::run, this);
}

IntegrityCheck::~IntegrityCheck()
{
    {
        // The check is one long step of SQLite's: only an interrupt ends it early.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        if (m_connection)
            sqlite3_interrupt(m_connection);
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void IntegrityCheck::setFinishedCallback(std::function<void()> finished)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finished = std::move(finished);
}

bool IntegrityCheck::isFinished() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finishedFlag;
}

void IntegrityCheck::waitForResult() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wanted = true;
    m_wake.notify_all();
    m_done.wait(lock, [this] { return m_finishedFlag; });
}

std::optional<RuntimeError> IntegrityCheck::damage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_damage;
}

void IntegrityCheck::markDamaged(const RuntimeError &error)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_damage)
            m_damage = error;
        m_finishedFlag = true;
    }
    // The damage is known: the full check has nothing left to tell.
    m_stop = true;
    m_done.notify_all();
    m_wake.notify_all();
}

QString IntegrityCheck::damageText(const QString &path, const QString &findings)
{
    return IntegrityCheck::tr("The database '%1' is damaged (%2). It stays open for reading only, nothing is written "
                              "to it. Use a backup or Repair Database.")
        .arg(path, findings);
}

void IntegrityCheck::run()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, m_pause, [this] { return m_wanted || m_stop || m_finishedFlag; });
        if (m_stop || m_finishedFlag)
            return;
    }
    std::optional<RuntimeError> damage;
    try {
        SQLite::Database db(QFile::encodeName(m_path).toStdString(), SQLite::OPEN_READONLY);
        db.setBusyTimeout(SnippetDatabase::lockWaitMs);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connection = db.getHandle();
        }
        struct Release
        {
            IntegrityCheck &check;
            ~Release()
            {
                std::lock_guard<std::mutex> lock(check.m_mutex);
                check.m_connection = nullptr;
            }
        } release{*this};
        if (m_stop)
            return;
        SQLite::Statement check(db, "PRAGMA quick_check(3)");
        QStringList problems;
        while (check.executeStep())
            problems << QString::fromUtf8(check.getColumn(0).getText());
        if (problems != QStringList{QStringLiteral("ok")}) {
            damage = RuntimeError(DatabaseError::CannotOpen, damageText(m_path, problems.join(QStringLiteral("; "))),
                                  databaseErrorSource());
        }
    } catch (const SQLite::Exception &e) {
        if (m_stop)
            return;
        const int code = e.getErrorCode() & 0xff;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            damage = RuntimeError(DatabaseError::CannotOpen, damageText(m_path, QString::fromUtf8(e.what())),
                                  databaseErrorSource());
        } else {
            qCWarning(lcDatabase, "could not check the structure of %s: %s", qPrintable(m_path), e.what());
        }
    }
    if (m_stop)
        return;
    qCDebug(lcDatabase, "structure of %s checked: %s", qPrintable(m_path), damage ? "damaged" : "sound");
    finish(std::move(damage));
}

void IntegrityCheck::finish(std::optional<RuntimeError> damage)
{
    std::function<void()> finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_finishedFlag)
            return;
        m_damage = std::move(damage);
        m_finishedFlag = true;
        finished = m_finished;
    }
    m_done.notify_all();
    if (finished)
        finished();
}
