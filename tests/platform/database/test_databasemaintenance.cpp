// SPDX-License-Identifier: GPL-3.0-or-later
#include "databasefixture.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/databasemaintenance.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestDatabaseMaintenance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void compactsIntoANewFile();
    void compactReplacesExistingDestination_data();
    void compactReplacesExistingDestination();
    void failuresLeaveEveryFileAsItWas_data();
    void failuresLeaveEveryFileAsItWas();
    void compactRejectsAJetFile();
    void backupReplacesDestination();
    void repairLeavesASoundFileAlone();
    void repairSalvagesReadableRecords();
    void madeFilesKeepTheOriginalsPermissions_data();
    void madeFilesKeepTheOriginalsPermissions();

private:
    QString snippetFile(const QString &name, int rows = 300);
    QString damagedFile(const QString &name);
    QStringList workFiles() const;
    static int countRecords(const QString &path);

    QTemporaryDir m_dir;
};

void TestDatabaseMaintenance::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestDatabaseMaintenance::snippetFile(const QString &name, int rows)
{
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    QList<DatabaseFixture::Row> list;
    for (int i = 0; i < rows; ++i)
        list.append({QStringLiteral("f%1").arg(i), QStringLiteral("g"), QString(1500, QLatin1Char('a' + i % 26))});
    DatabaseFixture::createSnippetFile(path, list);
    return path;
}

QString TestDatabaseMaintenance::damagedFile(const QString &name)
{
    const QString path = snippetFile(name, 300);
    QByteArray bytes = DatabaseFixture::readAll(path);
    const int pageSize = 4096;
    if (bytes.size() <= 120 * pageSize)
        return QString();
    // Wreck a run of pages in the middle of the table.
    bytes.replace(60 * pageSize, 5 * pageSize, QByteArray(5 * pageSize, '\x7f'));
    DatabaseFixture::writeAll(path, bytes);
    return path;
}

QStringList TestDatabaseMaintenance::workFiles() const
{
    return QDir(m_dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
}

int TestDatabaseMaintenance::countRecords(const QString &path)
{
    SnippetDatabase database = SnippetDatabase::open(path);
    return RecordSet(database).recordCount();
}

void TestDatabaseMaintenance::compactsIntoANewFile()
{
    const QString source = snippetFile(QStringLiteral("kodalin.mdb"));
    QVERIFY(DatabaseFixture::execute(source, QStringLiteral("DELETE FROM Code WHERE ID % 2 = 0")));
    const QByteArray before = DatabaseFixture::readAll(source);
    const QString target = m_dir.filePath(QStringLiteral("Ckodalin.mdb"));
    DatabaseMaintenance::compact(source, target);
    QCOMPARE(DatabaseFixture::readAll(source), before);
    QVERIFY(QFileInfo(target).size() < QFileInfo(source).size());
    QCOMPARE(countRecords(target), 150);
    QVERIFY(DatabaseMaintenance::integrityProblems(target).isEmpty());
}

void TestDatabaseMaintenance::compactReplacesExistingDestination_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("other file") << QByteArray("not a database");
    QTest::newRow("earlier compacted copy") << QByteArray("database");
}

void TestDatabaseMaintenance::compactReplacesExistingDestination()
{
    QFETCH(QByteArray, existing);
    const QString source = snippetFile(QStringLiteral("source.mdb"), 10);
    const QByteArray before = DatabaseFixture::readAll(source);
    const QString target = m_dir.filePath(QStringLiteral("Ckodalin-existing.mdb"));
    QFile::remove(target);
    if (existing == "database")
        DatabaseMaintenance::compact(snippetFile(QStringLiteral("older.mdb"), 3), target);
    else
        QVERIFY(DatabaseFixture::writeAll(target, existing));

    // The save dialog asked "Replace?" and the user said Yes.
    DatabaseMaintenance::compact(source, target);
    QCOMPARE(countRecords(target), 10);
    QVERIFY(DatabaseMaintenance::integrityProblems(target).isEmpty());
    QCOMPARE(DatabaseFixture::readAll(source), before);
    QVERIFY2(workFiles().isEmpty(), qPrintable(workFiles().join(' ')));
}

void TestDatabaseMaintenance::failuresLeaveEveryFileAsItWas_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("sourceKind");
    QTest::addColumn<int>("destinationMode"); // 0: the destination is the source
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("namesDestination"); // else the source
    QTest::newRow("compact a Jet file over a copy")
        << "compact" << "jet" << 0644 << DatabaseError::UnrecognizedFormat << false;
    // Root may write any file; a file marked read-only is not replaced all the same.
    QTest::newRow("compact over a read-only file") << "compact" << "sound" << 0444 << DatabaseError::ReadOnly << true;
    QTest::newRow("compact onto itself") << "compact" << "sound" << 0 << DatabaseError::InvalidFileName << true;
    QTest::newRow("repair a read-only damaged file")
        << "repair" << "damaged-0444" << 0 << DatabaseError::ReadOnly << true;
}

void TestDatabaseMaintenance::failuresLeaveEveryFileAsItWas()
{
    QFETCH(QString, operation);
    QFETCH(QString, sourceKind);
    QFETCH(int, destinationMode);
    QFETCH(int, number);
    QFETCH(bool, namesDestination);

    QString source;
    if (sourceKind == QLatin1String("jet")) {
        source = m_dir.filePath(QStringLiteral("access.mdb"));
        QByteArray jet(2048, '\0');
        jet.replace(4, 15, "Standard Jet DB");
        QVERIFY(DatabaseFixture::writeAll(source, jet));
    } else if (sourceKind == QLatin1String("damaged-0444")) {
        source = damagedFile(QStringLiteral("damaged-readonly.mdb"));
        QVERIFY(::chmod(QFile::encodeName(source).constData(), 0444) == 0);
    } else {
        source = snippetFile(QStringLiteral("sound.mdb"), 10);
    }
    QString destination = source;
    if (destinationMode != 0) {
        destination = m_dir.filePath(QStringLiteral("Ckodalin-kept.mdb"));
        QFile::remove(destination);
        DatabaseMaintenance::compact(snippetFile(QStringLiteral("older.mdb"), 3), destination);
        QVERIFY(::chmod(QFile::encodeName(destination).constData(), mode_t(destinationMode)) == 0);
    }
    const QByteArray sourceBytes = DatabaseFixture::readAll(source);
    const QByteArray destinationBytes = DatabaseFixture::readAll(destination);
    const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);

    try {
        if (operation == QLatin1String("compact"))
            DatabaseMaintenance::compact(source, destination);
        else
            DatabaseMaintenance::repair(source);
        QFAIL("the operation did not fail");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), number);
        QVERIFY2(e.description().contains(namesDestination ? destination : source), qPrintable(e.description()));
    }
    QCOMPARE(DatabaseFixture::readAll(source), sourceBytes);
    QCOMPARE(DatabaseFixture::readAll(destination), destinationBytes);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QFile::remove(source);
    QFile::remove(destination);
}

void TestDatabaseMaintenance::compactRejectsAJetFile()
{
    const QString source = m_dir.filePath(QStringLiteral("access.mdb"));
    QByteArray jet(2048, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    QVERIFY(DatabaseFixture::writeAll(source, jet));
    try {
        DatabaseMaintenance::compact(source, m_dir.filePath(QStringLiteral("Caccess.mdb")));
        QFAIL("Jet file compacted");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::UnrecognizedFormat);
    }
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Caccess.mdb"))));
}

void TestDatabaseMaintenance::backupReplacesDestination()
{
    const QString source = snippetFile(QStringLiteral("tobackup.mdb"), 20);
    const QString target = m_dir.filePath(QStringLiteral("kodalin1205.mdb"));
    QVERIFY(DatabaseFixture::writeAll(target, "an older backup"));
    DatabaseMaintenance::backup(source, target);
    QCOMPARE(countRecords(target), 20);
    try {
        DatabaseMaintenance::backup(source, source);
        QFAIL("backed up onto itself");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::InvalidFileName);
    }
    QCOMPARE(countRecords(source), 20);
}

void TestDatabaseMaintenance::repairLeavesASoundFileAlone()
{
    const QString path = snippetFile(QStringLiteral("sound.mdb"), 20);
    const QByteArray before = DatabaseFixture::readAll(path);
    const auto result = DatabaseMaintenance::repair(path);
    QVERIFY(result.wasIntact);
    QCOMPARE(DatabaseFixture::readAll(path), before);
    QVERIFY(result.damagedCopy.isEmpty());
}

void TestDatabaseMaintenance::repairSalvagesReadableRecords()
{
    const QString path = snippetFile(QStringLiteral("damaged.mdb"), 300);
    QByteArray bytes = DatabaseFixture::readAll(path);
    const int pageSize = 4096;
    QVERIFY(bytes.size() > 120 * pageSize);
    // Wreck a run of pages in the middle of the table.
    bytes.replace(60 * pageSize, 5 * pageSize, QByteArray(5 * pageSize, '\x7f'));
    QVERIFY(DatabaseFixture::writeAll(path, bytes));
    QVERIFY(!DatabaseMaintenance::integrityProblems(path).isEmpty());

    const auto result = DatabaseMaintenance::repair(path);
    QVERIFY(!result.wasIntact);
    QVERIFY2(result.salvagedRecords > 250 && result.salvagedRecords < 300, qPrintable(QString::number(result.salvagedRecords)));
    QCOMPARE(DatabaseFixture::readAll(result.damagedCopy), bytes);
    QVERIFY(DatabaseMaintenance::integrityProblems(path).isEmpty());
    QCOMPARE(countRecords(path), result.salvagedRecords);

    // Records keep their order and content.
    SnippetDatabase database = SnippetDatabase::open(path);
    RecordSet records(database);
    records.moveLast();
    QCOMPARE(records.text(QStringLiteral("Function1")), QStringLiteral("f299"));
    QCOMPARE(records.text(QStringLiteral("ProgramCode")), QString(1500, QLatin1Char('a' + 299 % 26)));
}

void TestDatabaseMaintenance::madeFilesKeepTheOriginalsPermissions_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("existingDestination");
    // Work files start as 0600: every row needs another mode to show anything.
    QTest::newRow("compact rw-r--r--") << "compact" << 0644 << false;
    QTest::newRow("compact rw-rw-r--, shared with a group") << "compact" << 0664 << false;
    QTest::newRow("compact r--r--r-- into a new file") << "compact" << 0444 << false;
    QTest::newRow("compact rw-r----- over an rw------- file") << "compact" << 0640 << true;
    QTest::newRow("repair rw-r--r--") << "repair" << 0644 << false;
    QTest::newRow("repair rw-rw----") << "repair" << 0660 << false;
}

void TestDatabaseMaintenance::madeFilesKeepTheOriginalsPermissions()
{
    QFETCH(QString, operation);
    QFETCH(int, mode);
    QFETCH(bool, existingDestination);

    const bool repair = operation == QLatin1String("repair");
    const QString original = repair ? damagedFile(QStringLiteral("shared-damaged.mdb"))
                                    : snippetFile(QStringLiteral("shared.mdb"), 20);
    QVERIFY(!original.isEmpty());
    const QByteArray originalPath = QFile::encodeName(original);
    QVERIFY(::chmod(originalPath.constData(), mode_t(mode)) == 0);
    // Run as root, the original belongs to someone else, whose file it stays.
    if (::geteuid() == 0)
        QVERIFY(::chown(originalPath.constData(), 65534, 65534) == 0);
    struct stat before;
    QVERIFY(::stat(originalPath.constData(), &before) == 0);

    QString made = original;
    if (repair) {
        QVERIFY(!DatabaseMaintenance::repair(original).wasIntact);
    } else {
        made = m_dir.filePath(QStringLiteral("Cshared.mdb"));
        QFile::remove(made);
        if (existingDestination) {
            QVERIFY(DatabaseFixture::writeAll(made, "older"));
            QVERIFY(::chmod(QFile::encodeName(made).constData(), 0600) == 0);
        }
        DatabaseMaintenance::compact(original, made);
    }
    struct stat after;
    QVERIFY(::stat(QFile::encodeName(made).constData(), &after) == 0);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QVERIFY(DatabaseMaintenance::integrityProblems(made).isEmpty());
}

QTEST_GUILESS_MAIN(TestDatabaseMaintenance)
#include "test_databasemaintenance.moc"
