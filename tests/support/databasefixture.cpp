// SPDX-License-Identifier: GPL-3.0-or-later
#include "databasefixture.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace DatabaseFixture {

bool execute(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        qWarning("cannot open %s: %s", qPrintable(path), sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        qWarning("SQL failed: %s", message);
    sqlite3_free(message);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

static QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

void createSnippetFile(const QString &path, const QList<Row> &rows)
{
    // One transaction: a file of hundreds of rows in one write, not one per row.
    QString sql = QStringLiteral("BEGIN; CREATE TABLE Code (ID INTEGER PRIMARY KEY, Function1 TEXT, Function2 TEXT, "
                                 "Function3 TEXT, Function4 TEXT, Location TEXT, ProgramCode TEXT);");
    for (const Row &row : rows) {
        sql += QStringLiteral("INSERT INTO Code (Function1, Function2, Function3, Function4, Location, ProgramCode) "
                              "VALUES (%1, %2, 'f3', 'f4', '', %3);")
                   .arg(quoted(row.function1), quoted(row.function2), quoted(row.programCode));
    }
    sql += QStringLiteral("COMMIT;");
    QVERIFY(execute(path, sql));
}

void createLargeSnippetFile(const QString &path, int count, int needleRow)
{
    // Made by SQLite in one statement: a hundred thousand rows in a moment.
    const QString sql = QStringLiteral(
        "BEGIN; CREATE TABLE Code (ID INTEGER PRIMARY KEY, Function1 TEXT, Function2 TEXT, Function3 TEXT, "
        "Function4 TEXT, Location TEXT, ProgramCode TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO Code (Function1, Function2, Function3, Function4, Location, ProgramCode) "
        "SELECT CASE WHEN i = %2 THEN 'Needle ' ELSE 'Function ' END || i, 'Group ' || (i % 97), "
        "'Description of the snippet', 'More words about it', '', "
        "'Private Sub Routine' || i || '()' || char(13, 10) || '    Dim value As Long' || char(13, 10) "
        "|| CASE WHEN i = %2 THEN '    FindThisNeedle' ELSE '    value = value + 1' END || char(13, 10) "
        "|| 'End Sub' FROM n; COMMIT;")
                            .arg(count)
                            .arg(needleRow);
    QVERIFY(execute(path, sql));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace DatabaseFixture
