#include "databasefixture.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/databasemaintenance.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "platform/runtimeerror.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDatabaseMaintenance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void compactsIntoANewFile();
    void compactRefusesExistingDestination_data();
    void compactRefusesExistingDestination();
    void compactRejectsAJetFile();
    void backupReplacesDestination();
    void repairLeavesASoundFileAlone();
    void repairSalvagesReadableRecords();

private:
    QString snippetFile(const QString &name, int rows = 300);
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

void TestDatabaseMaintenance::compactRefusesExistingDestination_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("other file") << QByteArray("earlier compacted copy");
}

void TestDatabaseMaintenance::compactRefusesExistingDestination()
{
    QFETCH(QByteArray, existing);
    const QString source = snippetFile(QStringLiteral("source.mdb"), 10);
    const QString target = m_dir.filePath(QStringLiteral("Ckodalin-existing.mdb"));
    QVERIFY(DatabaseFixture::writeAll(target, existing));
    try {
        DatabaseMaintenance::compact(source, target);
        QFAIL("existing destination overwritten");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::DatabaseExists);
        QVERIFY(e.description().contains(target));
    }
    QCOMPARE(DatabaseFixture::readAll(target), existing);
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

QTEST_GUILESS_MAIN(TestDatabaseMaintenance)
#include "test_databasemaintenance.moc"
