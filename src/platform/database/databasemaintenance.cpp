// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/databasemaintenance.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/integritycheck.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/sqliteerror.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

namespace {

std::string nativePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

RuntimeError maintenanceError(int number, const QString &text)
{
    return RuntimeError(number, text, databaseErrorSource());
}

void requireFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        throw maintenanceError(DatabaseError::InvalidFileName,
                               DatabaseMaintenance::tr("'%1' is a folder, not a file name.").arg(path));
    if (!info.absoluteDir().exists()) {
        throw maintenanceError(DatabaseError::PathNotFound,
                               DatabaseMaintenance::tr("'%1' isn't a valid path: the folder does not exist.")
                                   .arg(info.absolutePath()));
    }
}

// A reserved, empty file beside `path` for building the result in.
std::unique_ptr<QTemporaryFile> scratchBeside(const QString &path)
{
    const QFileInfo info(path);
    auto file = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.kodalin-work-XXXXXX.tmp"));
    if (!file->open()) {
        throw maintenanceError(DatabaseError::NoPermission,
                               DatabaseMaintenance::tr("Cannot write into '%1': %2.")
                                   .arg(info.absolutePath(), file->errorString()));
    }
    file->close();
    return file;
}

bool sameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// A file made from `original` is to be used like it: same permission bits,
// and the same owner and group where the system allows (root repairing a
// user's file must not leave the user locked out of it). The scratch file
// starts as 0600, which at worst stays: never more open than intended.
void keepPermissions(const QString &original, const QString &made)
{
    struct stat info;
    const std::string madePath = nativePath(made);
    if (::stat(nativePath(original).c_str(), &info) != 0)
        return;
    // Owner first: a change of owner clears the set-id bits that chmod then sets.
    if (::chown(madePath.c_str(), info.st_uid, info.st_gid) != 0) {
        // Only root may give a file away; the file stays the user's own.
    }
    ::chmod(madePath.c_str(), info.st_mode & 07777);
}

// Puts a finished file in place of `path`, replacing what is there in one step.
void replaceWith(QTemporaryFile &scratch, const QString &path, const QString &what)
{
    if (std::rename(nativePath(scratch.fileName()).c_str(), nativePath(path).c_str()) != 0) {
        throw maintenanceError(DatabaseError::NoPermission,
                               DatabaseMaintenance::tr("Cannot put the %1 in place of '%2': %3.")
                                   .arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    scratch.setAutoRemove(false);
}

QString freeName(const QString &base)
{
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QString::number(n);
    return name;
}

// Reads what can still be read of table Code, stepping past damaged pages.
int salvageRows(SQLite::Database &from, SQLite::Database &to)
{
    const QString columns = SnippetDatabase::fieldNames().join(QStringLiteral(", "));
    SQLite::Statement insert(to, QStringLiteral("INSERT INTO Code (ID, %1) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
                                     .arg(columns)
                                     .toStdString());
    qint64 highest = std::numeric_limits<qint64>::max();
    try {
        highest = from.execAndGet("SELECT max(rowid) FROM Code").getInt64();
    } catch (const SQLite::Exception &) {
        // the right edge is damaged: probe on until the gaps grow too long
    }
    int saved = 0;
    qint64 after = std::numeric_limits<qint64>::min();
    qint64 skip = 1;
    int failures = 0;
    while (failures < 64) {
        try {
            SQLite::Statement scan(from, QStringLiteral("SELECT rowid, %1 FROM Code WHERE rowid > ?1 ORDER BY rowid")
                                             .arg(columns)
                                             .toStdString());
            scan.bind(1, int64_t(after));
            while (scan.executeStep()) {
                const qint64 rowid = scan.getColumn(0).getInt64();
                insert.bind(1, int64_t(rowid));
                for (int i = 0; i < 6; ++i) {
                    const SQLite::Column column = scan.getColumn(i + 1);
                    if (column.isNull())
                        insert.bind(i + 2);
                    else
                        insert.bind(i + 2, std::string(static_cast<const char *>(column.getText()), size_t(column.getBytes())));
                }
                insert.exec();
                insert.reset();
                ++saved;
                after = rowid;
                skip = 1;
            }
            break; // reached the end
        } catch (const SQLite::Exception &) {
            insert.tryReset();
            ++failures;
            if (after == std::numeric_limits<qint64>::min())
                after = 0;
            if (after >= highest)
                break;
            after += skip;
            if (skip > (qint64(1) << 40))
                break;
            skip *= 2;
        }
    }
    return saved;
}

} // namespace

void DatabaseMaintenance::compact(const QString &source, const QString &destination)
{
    SnippetDatabase::verify(source);
    requireFolder(destination);
    if (sameFile(source, destination)) {
        throw maintenanceError(
            DatabaseError::InvalidFileName,
            DatabaseMaintenance::tr("Cannot compact '%1' onto itself; choose another file name.").arg(source));
    }
    if (QFileInfo::exists(destination) && !SnippetDatabase::isWritableFile(destination)) {
        throw maintenanceError(DatabaseError::ReadOnly,
                               DatabaseMaintenance::tr("'%1' is read-only; it was not replaced by the compacted "
                                                       "database.")
                                   .arg(destination));
    }
    auto scratch = scratchBeside(destination);
    try {
        SQLite::Database db(nativePath(source), SQLite::OPEN_READONLY);
        SQLite::Statement vacuum(db, "VACUUM INTO ?1");
        vacuum.bind(1, nativePath(scratch->fileName()));
        vacuum.exec();
    } catch (const SQLite::Exception &e) {
        throw sqliteError(e, source, DatabaseMaintenance::tr("compact"));
    }
    keepPermissions(source, scratch->fileName());
    replaceWith(*scratch, destination, DatabaseMaintenance::tr("compacted database"));
}

void DatabaseMaintenance::backup(const QString &source, const QString &destination)
{
    requireFolder(destination);
    if (sameFile(source, destination)) {
        throw maintenanceError(DatabaseError::InvalidFileName,
                               DatabaseMaintenance::tr("Cannot back up '%1' onto itself; choose another file name.")
                                   .arg(source));
    }
    // A backup reads every page anyway: a damaged file is refused as before.
    const SnippetDatabase database = SnippetDatabase::open(source);
    database.integrityCheck().waitForResult();
    if (auto damage = database.integrityCheck().damage())
        throw *damage;
    database.backupTo(destination);
}

QStringList DatabaseMaintenance::integrityProblems(const QString &path)
{
    QStringList problems;
    try {
        SnippetDatabase::verify(path);
        return problems;
    } catch (const RuntimeError &e) {
        if (e.number() != DatabaseError::CannotOpen)
            throw;
        problems << e.description();
    }
    try {
        SQLite::Database db(nativePath(path), SQLite::OPEN_READONLY);
        SQLite::Statement check(db, "PRAGMA integrity_check(100)");
        while (check.executeStep()) {
            const QString line = QString::fromUtf8(check.getColumn(0).getText());
            if (line != QLatin1String("ok"))
                problems << line;
        }
    } catch (const SQLite::Exception &e) {
        problems << QString::fromUtf8(e.what());
    }
    return problems;
}

DatabaseMaintenance::RepairResult DatabaseMaintenance::repair(const QString &path)
{
    RepairResult result;
    if (integrityProblems(path).isEmpty())
        return result;
    result.wasIntact = false;
    if (!SnippetDatabase::isWritableFile(path)) {
        throw maintenanceError(DatabaseError::ReadOnly,
                               DatabaseMaintenance::tr("Cannot repair '%1': the file is read-only, and repairing "
                                                       "replaces it. Repair a copy of it, or allow writing to it first.")
                                   .arg(path));
    }

    auto scratch = scratchBeside(path);
    try {
        SQLite::Database to(nativePath(scratch->fileName()), SQLite::OPEN_READWRITE);
        to.exec("PRAGMA journal_mode = DELETE");
        SQLite::Transaction transaction(to);
        to.exec("CREATE TABLE Code (ID INTEGER PRIMARY KEY, Function1 TEXT, Function2 TEXT, Function3 TEXT, "
                "Function4 TEXT, Location TEXT, ProgramCode TEXT)");
        try {
            SQLite::Database from(nativePath(path), SQLite::OPEN_READONLY);
            result.salvagedRecords = salvageRows(from, to);
        } catch (const SQLite::Exception &e) {
            throw maintenanceError(DatabaseError::CannotOpen,
                                   DatabaseMaintenance::tr("Cannot repair '%1': not even the table \"Code\" can be "
                                                           "read (%2). Use a backup.")
                                       .arg(path, QString::fromUtf8(e.what())));
        }
        transaction.commit();
    } catch (const SQLite::Exception &e) {
        throw sqliteError(e, path, DatabaseMaintenance::tr("write the repaired copy of"));
    }
    keepPermissions(path, scratch->fileName());

    // Keep the damaged original (and any journal that belongs to it, which
    // must never be rolled back into the new file) under a new name.
    result.damagedCopy = freeName(path + QStringLiteral(".damaged"));
    if (!QFile::rename(path, result.damagedCopy)) {
        throw maintenanceError(DatabaseError::NoPermission,
                               DatabaseMaintenance::tr("Cannot set the damaged database '%1' aside; it was not "
                                                       "repaired.")
                                   .arg(path));
    }
    const QString journal = path + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        QFile::rename(journal, result.damagedCopy + QStringLiteral("-journal"));
    if (!scratch->rename(path)) {
        QFile::rename(result.damagedCopy, path);
        throw maintenanceError(DatabaseError::NoPermission,
                               DatabaseMaintenance::tr("Cannot put the repaired database in place of '%1': %2.")
                                   .arg(path, scratch->errorString()));
    }
    scratch->setAutoRemove(false);
    return result;
}
