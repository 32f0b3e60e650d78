// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Whole-file operations on snippet databases: compact, backup copy, integrity
// check and repair. Each one leaves the source as it was unless it says
// otherwise, and writes its result beside the destination first, so a failure
// never leaves a half-written file under the final name.
// Failures throw RuntimeError (numbers in databaseerrors.h); a source that is
// no snippet database fails as SnippetDatabase::verify() describes.
class DatabaseMaintenance
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseMaintenance)

public:
    struct RepairResult
    {
        bool wasIntact = true;   // nothing was wrong, nothing was written
        int salvagedRecords = 0; // records carried into the repaired file
        QString damagedCopy;     // where the damaged original was kept
    };

    // A compacted copy (VACUUM INTO) of the source, with the source's
    // permissions, owner and group (as far as the system lets the user give
    // them). It is written beside the destination and renamed over it: an
    // existing destination, which the user agreed to replace, stays intact
    // until the copy is complete. Refused: the source itself (3055) and a
    // read-only destination (3027). The source is not changed.
    static void compact(const QString &source, const QString &destination);

    // A consistent copy (SQLite online backup) that replaces the destination,
    // as the program's backup command expects; an older file of that name is
    // kept until the copy is complete.
    static void backup(const QString &source, const QString &destination);

    // What PRAGMA integrity_check (and the header checks) find wrong; empty
    // when the file is sound. Read-only.
    static QStringList integrityProblems(const QString &path);

    // Repairs in place: a sound file is left untouched; a damaged one is
    // replaced by a new file holding every record that could still be read
    // (row order kept), and the damaged original is kept as
    // "<name>.damaged" (numbered when that exists) for other recovery tools.
    // The new file keeps the original's permissions, owner and group. A
    // damaged file that is read-only (SnippetDatabase::isWritableFile) is
    // not replaced: 3027.
    static RepairResult repair(const QString &path);
};
