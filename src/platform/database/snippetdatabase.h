// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class IntegrityCheck;

namespace SQLite {
class Database;
}

// The snippet database: one SQLite file (rollback journal, never WAL, so the
// file alone is the whole database) with the table "Code" and its six text
// fields. The program's file names stay as they were (kodalin.mdb ...), the
// content is SQLite.
//
// Every failure throws RuntimeError (numbers in databaseerrors.h):
//   3024 the file does not exist;            3055 the name is a folder;
//   3051 the file cannot be read;            3343 not an SQLite file, with a
//        Microsoft Access (Jet/ACE) file named as such;
//   3049 a damaged or truncated SQLite file; 3078 no table "Code" or a field
//        of it missing; others from SQLite (3027 read-only, 3218 locked, ...).
class SnippetDatabase
{
    Q_DECLARE_TR_FUNCTIONS(SnippetDatabase)

public:
    enum class Content { Empty, StarterSnippets };

    // How long a connection waits for a lock another program holds before
    // it reports the file as locked (3218).
    static constexpr int lockWaitMs = 2000;
    // How long the structure check waits after an open before it reads the
    // whole file, unless a write needs its result first: the open's own
    // reads (first record, count) and the pages come first.
    static constexpr std::chrono::milliseconds structureCheckPause{1000};

    // Function1, Function2, Function3, Function4, Location, ProgramCode.
    static const QStringList &fieldNames();
    static QString tableName();

    // The validity test: checks the header, the structure (PRAGMA quick_check)
    // and table "Code" on a read-only connection. Never writes to the file.
    // Reads the whole file.
    static void verify(const QString &path);

    // Opens for reading and writing after the cheap part of verify()'s
    // checks: the header, the schema, table "Code" and the pages leading to
    // its first and last record. The full check (quick_check, which reads
    // every page) then runs in the background (integrityCheck()); until it
    // has finished writes wait for it, and when it finds damage the database
    // is read-only and writes raise its 3049. A file that
    // isWritableFile() refuses, or one in a folder the user may not write
    // (SQLite keeps its journal there), is opened read-only: isReadOnly()
    // says so and updates raise 3027. A hot
    // journal left by a crash is rolled back first: that is the recovery
    // SQLite is built for and the only write an open may make.
    static SnippetDatabase open(const QString &path);

    // Makes a new database with table "Code" at a path that must not exist
    // (3204 otherwise). The file appears complete or not at all.
    static void create(const QString &path, Content content = Content::StarterSnippets);

    // Whether the program may write this existing file: the user has write
    // access and its permission bits let someone write it. Root passes the
    // access check on every file, but a file marked read-only for everyone
    // (chmod a-w) is meant to stay as it is, so it counts as read-only too.
    static bool isWritableFile(const QString &path);

    SnippetDatabase(SnippetDatabase &&) noexcept;
    SnippetDatabase &operator=(SnippetDatabase &&) noexcept;
    ~SnippetDatabase();

    const QString &path() const { return m_path; }
    // The file may not be written, or the full check found it damaged.
    bool isReadOnly() const;
    // The full check started by open(); shared with the record sets.
    IntegrityCheck &integrityCheck() const { return *m_check; }

    // A consistent copy of this open database (SQLite online backup), written
    // beside the destination and then renamed over it, so an older file of
    // that name survives a failed backup. Replaces an existing destination.
    void backupTo(const QString &destination) const;

private:
    friend class RecordSet;
    friend class SnippetIndex;
    friend class SnippetIndexKeeper;
    friend class SnippetSearch;

    SnippetDatabase(QString path, std::shared_ptr<SQLite::Database> connection, bool readOnly,
                    std::shared_ptr<IntegrityCheck> check);

    QString m_path;
    std::shared_ptr<SQLite::Database> m_connection;
    std::shared_ptr<IntegrityCheck> m_check;
    bool m_readOnly = false;
};
