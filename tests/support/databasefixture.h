// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Builds small SQLite files for the database tests with SQLite itself, so the
// fixture does not depend on the code under test.
namespace DatabaseFixture {

struct Row
{
    QString function1;
    QString function2;
    QString programCode;
};

// A table "Code" with the six fields and the given rows in this order.
void createSnippetFile(const QString &path, const QList<Row> &rows);
// A table "Code" of `count` records, as a well-used database holds:
// Function1 "Function <n>", Function2 "Group <n % 97>", a few lines of
// code. Record `needleRow` alone has Function1 "Needle <n>" and the word
// "FindThisNeedle" in its code.
void createLargeSnippetFile(const QString &path, int count, int needleRow);
// Runs SQL on a file (creating it if needed); fails the test on an error.
bool execute(const QString &path, const QString &sql);
QByteArray readAll(const QString &path);
bool writeAll(const QString &path, const QByteArray &bytes);

} // namespace DatabaseFixture
