#pragma once

#include <QString>
#include <QStringList>

#include <memory>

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
public:
    enum class Content { Empty, StarterSnippets };

    // How long a connection waits for a lock another program holds before
    // it reports the file as locked (3218).
    static constexpr int lockWaitMs = 2000;

    // Function1, Function2, Function3, Function4, Location, ProgramCode.
    static const QStringList &fieldNames();
    static QString tableName();

    // The validity test: checks the header, the structure (PRAGMA quick_check)
    // and table "Code" on a read-only connection. Never writes to the file.
    static void verify(const QString &path);

    // Opens for reading and writing after verify()'s checks; a file that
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
    bool isReadOnly() const { return m_readOnly; }

    // A consistent copy of this open database (SQLite online backup), written
    // beside the destination and then renamed over it, so an older file of
    // that name survives a failed backup. Replaces an existing destination.
    void backupTo(const QString &destination) const;

private:
    friend class RecordSet;

    SnippetDatabase(QString path, std::shared_ptr<SQLite::Database> connection, bool readOnly);

    QString m_path;
    std::shared_ptr<SQLite::Database> m_connection;
    bool m_readOnly = false;
};
