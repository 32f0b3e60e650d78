// SPDX-License-Identifier: GPL-3.0-or-later
#include "databasefixture.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/integritycheck.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <optional>

namespace {

QByteArray jetHeader(const char *signature)
{
    QByteArray bytes(4096, '\0');
    bytes[0] = 0;
    bytes[1] = 1;
    bytes.replace(4, 15, signature);
    return bytes;
}

} // namespace

class TestSnippetDatabase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rejectsWithoutWriting_data();
    void rejectsWithoutWriting();
    void createsStarterDatabase();
    void createRefusesExistingFile();
    void usesRollbackJournal();
    void readOnlyFileIsOpenedForReading_data();
    void readOnlyFileIsOpenedForReading();
    void backupIsACompleteCopy();
    void fullCheckRunsAfterTheOpen_data();
    void fullCheckRunsAfterTheOpen();

private:
    QString validFile(const QString &name);

    QTemporaryDir m_dir;
};

void TestSnippetDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestSnippetDatabase::validFile(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    QList<DatabaseFixture::Row> rows;
    for (int i = 0; i < 200; ++i)
        rows.append({QStringLiteral("f%1").arg(i), QStringLiteral("g"), QString(2000, QLatin1Char('x'))});
    DatabaseFixture::createSnippetFile(path, rows);
    return path;
}

void TestSnippetDatabase::rejectsWithoutWriting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("says");

    QTest::newRow("missing") << "missing" << DatabaseError::FileNotFound << "Could not find file";
    QTest::newRow("folder") << "folder" << DatabaseError::InvalidFileName << "is a folder";
    QTest::newRow("empty file") << "empty" << DatabaseError::UnrecognizedFormat << "is empty";
    QTest::newRow("text file") << "text" << DatabaseError::UnrecognizedFormat << "is not an SQLite database";
    QTest::newRow("Jet file") << "jet" << DatabaseError::UnrecognizedFormat
                              << "is a Microsoft Access (Jet) database; Kodalin uses SQLite databases";
    QTest::newRow("ACE file") << "ace" << DatabaseError::UnrecognizedFormat << "is a Microsoft Access (Jet) database";
    QTest::newRow("cut in the header") << "header" << DatabaseError::CannotOpen << "ends inside its header";
    QTest::newRow("truncated") << "truncated" << DatabaseError::CannotOpen << "is truncated";
    QTest::newRow("truncated at a page") << "truncatedPage" << DatabaseError::CannotOpen << "is truncated";
    QTest::newRow("damaged pages") << "damaged" << DatabaseError::CannotOpen << "is damaged";
    QTest::newRow("no table Code") << "noTable" << DatabaseError::TableNotFound << "has no table \"Code\"";
    QTest::newRow("field missing") << "noField" << DatabaseError::TableNotFound << "lacks the field(s) ProgramCode";
}

void TestSnippetDatabase::rejectsWithoutWriting()
{
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, says);

    QString path = m_dir.filePath(kind + QStringLiteral(".mdb"));
    QFile::remove(path);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir.path()).mkpath(kind));
        path = m_dir.filePath(kind);
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(DatabaseFixture::writeAll(path, QByteArray()));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(DatabaseFixture::writeAll(path, "Private Sub Form_Load()\r\nEnd Sub\r\n"));
    } else if (kind == QLatin1String("jet")) {
        QVERIFY(DatabaseFixture::writeAll(path, jetHeader("Standard Jet DB")));
    } else if (kind == QLatin1String("ace")) {
        QVERIFY(DatabaseFixture::writeAll(path, jetHeader("Standard ACE DB")));
    } else if (kind != QLatin1String("missing")) {
        const QByteArray good = DatabaseFixture::readAll(validFile(QStringLiteral("good.mdb")));
        QVERIFY(good.size() > 100 * 4096);
        QByteArray bytes = good;
        if (kind == QLatin1String("header"))
            bytes = good.left(60);
        else if (kind == QLatin1String("truncated"))
            bytes = good.left(good.size() / 2 + 1000);
        else if (kind == QLatin1String("truncatedPage"))
            bytes = good.left(good.size() / 2 / 4096 * 4096);
        else if (kind == QLatin1String("damaged"))
            bytes.replace(4096, 3 * 4096, QByteArray(3 * 4096, '\x5a'));
        QVERIFY(DatabaseFixture::writeAll(path, bytes));
        if (kind == QLatin1String("noTable"))
            QVERIFY(DatabaseFixture::execute(path, QStringLiteral("ALTER TABLE Code RENAME TO Snippets")));
        if (kind == QLatin1String("noField"))
            QVERIFY(DatabaseFixture::execute(path, QStringLiteral("ALTER TABLE Code DROP COLUMN ProgramCode")));
    }
    const QByteArray before = DatabaseFixture::readAll(path);

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                SnippetDatabase::verify(path);
            else
                SnippetDatabase::open(path);
            QFAIL("opened without an error");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), number);
            QVERIFY2(e.description().contains(says), qPrintable(e.description()));
            QVERIFY2(e.description().contains(path), qPrintable(e.description()));
        }
    }
    QCOMPARE(DatabaseFixture::readAll(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

void TestSnippetDatabase::createsStarterDatabase()
{
    const QString path = m_dir.filePath(QStringLiteral("kodalin.mdb"));
    SnippetDatabase::create(path);
    QVERIFY(QDir(m_dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Hidden | QDir::Files).isEmpty());
    SnippetDatabase::verify(path);
    SnippetDatabase database = SnippetDatabase::open(path);
    RecordSet records(database);
    // Deleting is refused at two records or fewer: a first start must allow it.
    QVERIFY(records.recordCount() >= 3);
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        QVERIFY(!records.text(QStringLiteral("Function1")).isEmpty());
        QVERIFY(!records.text(QStringLiteral("ProgramCode")).isEmpty());
    }

    const QString empty = m_dir.filePath(QStringLiteral("empty-new.mdb"));
    SnippetDatabase::create(empty, SnippetDatabase::Content::Empty);
    SnippetDatabase emptyDatabase = SnippetDatabase::open(empty);
    RecordSet none(emptyDatabase);
    QVERIFY(none.bof() && none.eof());
    QCOMPARE(none.recordCount(), 0);
}

void TestSnippetDatabase::createRefusesExistingFile()
{
    const QString path = m_dir.filePath(QStringLiteral("existing.mdb"));
    QVERIFY(DatabaseFixture::writeAll(path, "keep me"));
    try {
        SnippetDatabase::create(path);
        QFAIL("existing file replaced");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::DatabaseExists);
    }
    QCOMPARE(DatabaseFixture::readAll(path), QByteArray("keep me"));
    try {
        SnippetDatabase::create(m_dir.filePath(QStringLiteral("no/such/folder/kodalin.mdb")));
        QFAIL("created in a missing folder");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::PathNotFound);
    }
}

void TestSnippetDatabase::usesRollbackJournal()
{
    // A database written in WAL mode elsewhere is switched back, so the one file is the whole database.
    const QString path = validFile(QStringLiteral("wal.mdb"));
    QVERIFY(DatabaseFixture::execute(path, QStringLiteral("PRAGMA journal_mode = WAL")));
    {
        SnippetDatabase database = SnippetDatabase::open(path);
        RecordSet records(database);
        records.edit();
        records.setValue(QStringLiteral("Function1"), QStringLiteral("changed"));
        records.update();
    }
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    const QByteArray header = DatabaseFixture::readAll(path).left(20);
    QCOMPARE(int(header.at(18)), 1); // legacy (rollback journal) file format
    QCOMPARE(int(header.at(19)), 1);
}

void TestSnippetDatabase::readOnlyFileIsOpenedForReading_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("rw-r--r--") << 0644 << false;
    // Marked read-only for everyone: the user running the program may be
    // root, whom the system lets write anyway.
    QTest::newRow("r--r--r--") << 0444 << true;
    QTest::newRow("r--------") << 0400 << true;
}

void TestSnippetDatabase::readOnlyFileIsOpenedForReading()
{
    QFETCH(int, mode);
    QFETCH(bool, readOnly);
    const QString path = validFile(QStringLiteral("marked.mdb"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    const QByteArray before = DatabaseFixture::readAll(path);

    QCOMPARE(SnippetDatabase::isWritableFile(path), !readOnly);
    SnippetDatabase database = SnippetDatabase::open(path);
    QCOMPARE(database.isReadOnly(), readOnly);
    RecordSet records(database);
    QCOMPARE(records.text(QStringLiteral("Function1")), QStringLiteral("f0"));
    const auto change = [&] {
        records.edit();
        records.setValue(QStringLiteral("Function1"), QStringLiteral("changed"));
        records.update();
    };
    const auto add = [&] {
        records.addNew();
        records.setValue(QStringLiteral("Function1"), QStringLiteral("new"));
        records.update();
    };
    if (!readOnly) {
        change();
        add();
        QCOMPARE(records.recordCount(), 201);
        return;
    }
    for (const auto &write : {std::function<void()>(change), std::function<void()>(add)}) {
        try {
            write();
            QFAIL("a read-only database was written");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), DatabaseError::ReadOnly);
        }
    }
    QCOMPARE(records.recordCount(), 200);
    QCOMPARE(DatabaseFixture::readAll(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

void TestSnippetDatabase::backupIsACompleteCopy()
{
    const QString path = validFile(QStringLiteral("source.mdb"));
    const QString copy = m_dir.filePath(QStringLiteral("kodalin1205.mdb"));
    QVERIFY(DatabaseFixture::writeAll(copy, "older backup"));
    SnippetDatabase database = SnippetDatabase::open(path);
    RecordSet records(database);
    records.moveNext(); // a record set in use does not get in the way
    database.backupTo(copy);
    SnippetDatabase::verify(copy);
    SnippetDatabase restored = SnippetDatabase::open(copy);
    QCOMPARE(RecordSet(restored).recordCount(), 200);
    try {
        database.backupTo(m_dir.filePath(QStringLiteral("missing/x.mdb")));
        QFAIL("backup into a missing folder");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::PathNotFound);
    }
}

void TestSnippetDatabase::fullCheckRunsAfterTheOpen_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("write");
    for (const bool damaged : {false, true}) {
        for (const char *write : {"add", "edit", "delete"})
            QTest::addRow("%s, %s", damaged ? "damaged" : "sound", write) << damaged << QString::fromLatin1(write);
    }
}

// A page in the middle of the file is damaged, the header, the schema and
// the first and last records are not: the file opens, and the background
// check finds the damage before anything is written.
void TestSnippetDatabase::fullCheckRunsAfterTheOpen()
{
    QFETCH(bool, damaged);
    QFETCH(QString, write);

    const QString path = validFile(QStringLiteral("checked.mdb"));
    if (damaged) {
        QByteArray bytes = DatabaseFixture::readAll(path);
        const int middle = bytes.size() / 2 / 4096 * 4096;
        bytes.replace(middle, 4096, QByteArray(4096, '\x5a'));
        QVERIFY(DatabaseFixture::writeAll(path, bytes));
    }
    const QByteArray before = DatabaseFixture::readAll(path);

    SnippetDatabase database = SnippetDatabase::open(path);
    RecordSet records(database);
    QCOMPARE(records.text(QStringLiteral("Function1")), QStringLiteral("f0"));
    records.moveLast();
    QCOMPARE(records.text(QStringLiteral("Function1")), QStringLiteral("f199"));

    // The write comes at once; it waits for the check.
    std::optional<RuntimeError> refusal;
    try {
        if (write == QLatin1String("add")) {
            records.addNew();
            records.setValue(QStringLiteral("Function1"), QStringLiteral("new"));
            records.update();
        } else if (write == QLatin1String("edit")) {
            records.edit();
            records.setValue(QStringLiteral("Function1"), QStringLiteral("changed"));
            records.update();
        } else {
            records.remove();
        }
    } catch (const RuntimeError &e) {
        refusal = e;
    }
    QVERIFY(database.integrityCheck().isFinished());
    QCOMPARE(database.integrityCheck().damage().has_value(), damaged);
    QCOMPARE(database.isReadOnly(), damaged);
    if (!damaged) {
        QVERIFY2(!refusal, refusal ? qPrintable(refusal->description()) : "");
        QVERIFY(DatabaseFixture::readAll(path) != before);
        return;
    }
    QVERIFY(refusal);
    QCOMPARE(refusal->number(), DatabaseError::CannotOpen);
    for (const QString &says : {path, QStringLiteral("is damaged"), QStringLiteral("Use a backup or Repair Database")})
        QVERIFY2(refusal->description().contains(says), qPrintable(refusal->description()));
    QCOMPARE(DatabaseFixture::readAll(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

QTEST_GUILESS_MAIN(TestSnippetDatabase)
#include "test_snippetdatabase.moc"
