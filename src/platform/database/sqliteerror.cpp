// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/sqliteerror.h"

#include "platform/database/databaseerrors.h"
#include "platform/logging.h"

#include <QCoreApplication>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

QString databaseErrorSource()
{
    return QStringLiteral("Kodalin database");
}

RuntimeError sqliteError(const SQLite::Exception &error, const QString &path, const QString &action)
{
    const QString detail = QString::fromUtf8(error.what());
    const QString where = path.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(path);
    // The user sees the message; the extended code tells a developer more.
    qCDebug(lcDatabase, "SQLite failed to %s%s: %s (extended code %d)", qPrintable(action), qPrintable(where),
            error.what(), error.getExtendedErrorCode());
    int number = DatabaseError::EngineFailure;
    QString text;
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        number = DatabaseError::CannotOpen;
        //: %1 what was being done, e.g. "open the database"; %2 blank and the file's name in quotes, or
        //: nothing; %3 the database engine's own words
        text = QCoreApplication::translate("SqliteError", "Cannot %1: the database%2 is damaged (%3). Run Repair "
                                                          "Database on it or use a backup.")
                   .arg(action, where, detail);
        break;
    case SQLITE_READONLY:
        number = DatabaseError::ReadOnly;
        text = QCoreApplication::translate("SqliteError", "Cannot update. The database%1 is read-only (%2).")
                   .arg(where, detail);
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        number = DatabaseError::Locked;
        text = QCoreApplication::translate("SqliteError", "Could not %1; the database%2 is currently locked by "
                                                          "another program (%3).")
                   .arg(action, where, detail);
        break;
    case SQLITE_FULL:
        number = DatabaseError::DiskFull;
        text = QCoreApplication::translate("SqliteError", "Not enough space on disk to %1%2 (%3).")
                   .arg(action, where, detail);
        break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        number = DatabaseError::DiskError;
        text = QCoreApplication::translate("SqliteError", "Disk or file error while trying to %1%2 (%3).")
                   .arg(action, where, detail);
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        number = DatabaseError::NoPermission;
        text = QCoreApplication::translate("SqliteError", "No permission to %1%2 (%3).")
                   .arg(action, where, detail);
        break;
    default:
        text = QCoreApplication::translate("SqliteError", "The database engine failed to %1%2: %3")
                   .arg(action, where, detail);
        break;
    }
    return RuntimeError(number, text, databaseErrorSource());
}
