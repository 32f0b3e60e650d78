// SPDX-License-Identifier: GPL-3.0-or-later
// The search as you type and its index: the same answers with the index and
// without it, plain text for every character, and an index that keeps in
// step with the table however it is changed.
#include "databasefixture.h"

#include "platform/database/databasemaintenance.h"
#include "platform/database/integritycheck.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/snippetindex.h"
#include "platform/database/snippetindexkeeper.h"
#include "platform/database/snippetsearch.h"
#include "platform/database/textfold.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Function1 .. Function4, Location, ProgramCode of each record, in order.
const QList<QStringList> records = {
    {"Error trap", "Visual Basic", "On Error GoTo", "", "", "On Error GoTo DoWork_Error\r\nExit Sub"},
    {"Quotes", "C", "say \"hi\" now", "", "", "printf(\"%s\", \"hi\");"},
    {"Product", "C", "a * b", "", "", "x = a * b;"},
    {"Percent", "SQL", "100% done", "", "", "SELECT * FROM t WHERE name LIKE 'ab%';"},
    {"Snake", "Python", "snake_case names", "", "", "my_value = 1"},
    {"Logic words", "SQL", "this AND that", "either OR or", "", "WHERE a NOT NULL"},
    {"Near", "FTS", "NEAR(a b) and col:x", "", "", "x ^ y - z"},
    {"Crème brûlée", "Français", "Dessert", "", "/home/me/recettes/crème.txt", "sucre"},
    {"Straße", "Deutsch", "", "", "", "GROSSE Straße"},
    {"Apostrophe", "SQL", "it's", "", "C:\\Temp\\it's.sql", "SELECT 'it''s';"},
};

QString sqlText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString insertSql(const QStringList &fields)
{
    QStringList values;
    for (const QString &field : fields)
        values << sqlText(field);
    return QStringLiteral("INSERT INTO Code (Function1, Function2, Function3, Function4, Location, ProgramCode) "
                          "VALUES (%1);")
        .arg(values.join(QStringLiteral(", ")));
}

QList<qint64> rowids(const SnippetSearch::Found &found)
{
    QList<qint64> ids;
    for (const auto &match : found.matches)
        ids << match.rowid;
    return ids;
}

} // namespace

class TestSnippetSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void findsPlainText_data();
    void findsPlainText();
    void matchExpressionQuotesEverything_data();
    void matchExpressionQuotesEverything();
    void shortQueriesAndReadOnlyFilesReadEveryRecord();
    void matchesCarryTheirFieldsInOrder();
    void countStopsAtTheCap();
    void deadlineEndsTheSearch();
    void recordSetWritesKeepTheIndexInStep();
    void cancelledEditsLeaveTheIndexAlone();
    void changesOfOtherProgramsAreFound_data();
    void changesOfOtherProgramsAreFound();
    void buildTakesUpRecordsInStepsAndSearchesMeanwhile();
    void compactKeepsTheIndex();
    void repairedFileGetsTheIndexAnew();
    void damagedIndexIsRebuilt_data();
    void damagedIndexIsRebuilt();
    void keeperBuildsInTheBackground();
    void keeperFindsAnIndexThatReadsAsEmpty();
    void otherProgramsCanStillWriteTheTable();

private:
    void open(const QString &path);
    void buildIndex();
    // Every needle gives the same records through the index as by reading
    // every record, which is checked against the fold of each field too.
    void verifyAnswers(const QStringList &needles);
    QList<qint64> expected(const QString &needle);

    QTemporaryDir m_dir;
    QString m_path;
    std::optional<SnippetDatabase> m_database;
};

void TestSnippetSearch::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("%1.mdb").arg(QTest::currentTestFunction()));
    QFile::remove(m_path);
    QString sql = QStringLiteral("BEGIN; CREATE TABLE Code (ID INTEGER PRIMARY KEY, Function1 TEXT, Function2 TEXT, "
                                 "Function3 TEXT, Function4 TEXT, Location TEXT, ProgramCode TEXT);");
    for (const QStringList &record : records)
        sql += insertSql(record);
    QVERIFY(DatabaseFixture::execute(m_path, sql + QStringLiteral("COMMIT;")));
    open(m_path);
}

void TestSnippetSearch::cleanup()
{
    m_database.reset();
}

void TestSnippetSearch::open(const QString &path)
{
    m_database.reset();
    m_database.emplace(SnippetDatabase::open(path));
    m_database->integrityCheck().waitForResult();
}

void TestSnippetSearch::buildIndex()
{
    SnippetIndex index(*m_database);
    index.prepare();
    while (!index.update(std::chrono::milliseconds(50))) {
    }
    QCOMPARE(index.state(), SnippetIndex::State::UpToDate);
}

QList<qint64> TestSnippetSearch::expected(const QString &needle)
{
    // Straight from the table, folded field by field here.
    SnippetDatabase reader = SnippetDatabase::open(m_database->path());
    RecordSet rs(reader);
    QList<qint64> ids;
    for (; !rs.eof(); rs.moveNext()) {
        for (const QString &field : SnippetDatabase::fieldNames()) {
            if (TextFold::fold(rs.text(field)).contains(needle)) {
                ids << rs.bookmark();
                break;
            }
        }
    }
    return ids;
}

void TestSnippetSearch::verifyAnswers(const QStringList &needles)
{
    SnippetSearch search(*m_database);
    for (const QString &typed : needles) {
        const QString needle = TextFold::fold(typed);
        const QList<qint64> found = rowids(search.find(needle, 100));
        QCOMPARE(found, expected(needle));
    }
}

void TestSnippetSearch::findsPlainText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::newRow("double quote") << "\"" << QList<qint64>{2};
    QTest::newRow("quoted word") << "\"hi\"" << QList<qint64>{2};
    QTest::newRow("doubled quotes") << "''" << QList<qint64>{10};
    QTest::newRow("star") << "*" << QList<qint64>{3, 4};
    QTest::newRow("star with spaces") << "a * b" << QList<qint64>{3};
    QTest::newRow("percent") << "%" << QList<qint64>{2, 4};
    QTest::newRow("percent and more") << "0% d" << QList<qint64>{4};
    QTest::newRow("underscore") << "_" << QList<qint64>{1, 5};
    QTest::newRow("underscore between") << "e_c" << QList<qint64>{5};
    QTest::newRow("AND") << "AND" << QList<qint64>{6, 7};
    QTest::newRow("AND in phrase") << "this AND" << QList<qint64>{6};
    QTest::newRow("OR") << " OR " << QList<qint64>{6};
    QTest::newRow("NOT") << "NOT NULL" << QList<qint64>{6};
    QTest::newRow("NEAR") << "NEAR(a" << QList<qint64>{7};
    QTest::newRow("column filter") << "col:x" << QList<qint64>{7};
    QTest::newRow("caret and minus") << "^ y -" << QList<qint64>{7};
    QTest::newRow("apostrophe") << "it's" << QList<qint64>{10};
    QTest::newRow("SQL injection") << "'; DROP TABLE Code; --" << QList<qint64>{};
    QTest::newRow("backslash") << "\\temp\\" << QList<qint64>{10};
    QTest::newRow("accents folded") << "creme brulee" << QList<qint64>{8};
    QTest::newRow("accents in the query") << QStringLiteral("CRÈME") << QList<qint64>{8};
    QTest::newRow("in the location") << QStringLiteral("recettes/cr") << QList<qint64>{8};
    QTest::newRow("sharp s") << "strasse" << QList<qint64>{9};
    QTest::newRow("sharp s typed") << QStringLiteral("straße") << QList<qint64>{9};
    QTest::newRow("part of a word") << "rror" << QList<qint64>{1};
    QTest::newRow("case") << "dowork_ERROR" << QList<qint64>{1};
    QTest::newRow("across a line break") << "error exit" << QList<qint64>{};
    QTest::newRow("across two fields") << "trap visual" << QList<qint64>{};
    QTest::newRow("nowhere") << "zzz" << QList<qint64>{};
}

void TestSnippetSearch::findsPlainText()
{
    QFETCH(QString, typed);
    QFETCH(QList<qint64>, ids);
    const QString needle = TextFold::fold(typed);
    {
        SnippetSearch search(*m_database);
        QCOMPARE(search.method(needle), SnippetSearch::Method::Scan);
        QCOMPARE(rowids(search.find(needle, 100)), ids);
    }
    buildIndex();
    SnippetSearch search(*m_database);
    QCOMPARE(search.method(needle), needle.size() >= 3 ? SnippetSearch::Method::Index : SnippetSearch::Method::Scan);
    QCOMPARE(rowids(search.find(needle, 100)), ids);
    QCOMPARE(search.count(needle, 100).count, ids.size());
    // The table is as it was.
    QCOMPARE(expected(TextFold::fold(QStringLiteral("straße"))), (QList<qint64>{9}));
}

void TestSnippetSearch::matchExpressionQuotesEverything_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("expression");
    QTest::newRow("short") << "ab" << "";
    QTest::newRow("three") << "abc" << "\"abc\"";
    QTest::newRow("ten") << "abcdefghij" << "\"abc\" AND \"def\" AND \"ghi\" AND \"hij\"";
    QTest::newRow("quotes doubled") << "a\"b\"\"" << "\"a\"\"b\" AND \"b\"\"\"\"\"";
    QTest::newRow("FTS5 words stay strings")
        << "and or not near" << "\"and\" AND \" or\" AND \" no\" AND \"t n\" AND \"ear\"";
    QTest::newRow("characters, not units") << QStringLiteral("😀a😀") << QStringLiteral("\"😀a😀\"");
}

void TestSnippetSearch::matchExpressionQuotesEverything()
{
    QFETCH(QString, needle);
    QFETCH(QString, expression);
    QCOMPARE(SnippetSearch::matchExpression(needle), expression);
}

void TestSnippetSearch::shortQueriesAndReadOnlyFilesReadEveryRecord()
{
    buildIndex();
    {
        SnippetSearch search(*m_database);
        QCOMPARE(search.method(QStringLiteral("sq")), SnippetSearch::Method::Scan);
        QCOMPARE(search.method(QStringLiteral("sql")), SnippetSearch::Method::Index);
    }
    m_database.reset();
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    open(m_path);
    QVERIFY(m_database->isReadOnly());
    SnippetSearch search(*m_database);
    QCOMPARE(search.method(QStringLiteral("sql")), SnippetSearch::Method::Scan);
    QCOMPARE(rowids(search.find(QStringLiteral("sql"), 100)), (QList<qint64>{4, 6, 10}));
    QCOMPARE(rowids(search.find(QStringLiteral("creme"), 100)), (QList<qint64>{8}));
}

void TestSnippetSearch::matchesCarryTheirFieldsInOrder()
{
    buildIndex();
    SnippetSearch search(*m_database);
    const SnippetSearch::Found found = search.find(QStringLiteral("brul"), 10);
    QCOMPARE(found.matches.size(), 1);
    QCOMPARE(found.matches.first().fields, records.at(7));
    // The first records in table order, and the limit holds.
    QCOMPARE(rowids(search.find(QString(), 3)), (QList<qint64>{1, 2, 3}));
    QCOMPARE(rowids(search.find(QStringLiteral("sql"), 2)), (QList<qint64>{4, 6}));
}

void TestSnippetSearch::countStopsAtTheCap()
{
    buildIndex();
    SnippetSearch search(*m_database);
    const SnippetSearch::Count all = search.count(QStringLiteral("sql"), 10);
    QCOMPARE(all.count, 3);
    QVERIFY(!all.atLeast);
    const SnippetSearch::Count capped = search.count(QStringLiteral("sql"), 2);
    QCOMPARE(capped.count, 2);
    QVERIFY(capped.atLeast);
    QCOMPARE(search.count(QString(), 100).count, records.size());
}

void TestSnippetSearch::deadlineEndsTheSearch()
{
    m_database.reset();
    QFile::remove(m_path);
    DatabaseFixture::createLargeSnippetFile(m_path, 20000, 19999);
    open(m_path);
    SnippetSearch search(*m_database);
    const QString needle = QStringLiteral("findthisneedle");
    const SnippetSearch::Found cut = search.find(needle, 10, QDeadlineTimer(0));
    QVERIFY(!cut.complete);
    QVERIFY(search.count(needle, 10, QDeadlineTimer(0)).atLeast);
    const SnippetSearch::Found whole = search.find(needle, 10);
    QVERIFY(whole.complete);
    QCOMPARE(rowids(whole), (QList<qint64>{19999}));
}

void TestSnippetSearch::recordSetWritesKeepTheIndexInStep()
{
    buildIndex();
    SnippetIndex index(*m_database);
    RecordSet rs(*m_database);

    // Add.
    rs.addNew();
    rs.setValue(QStringLiteral("Function1"), QStringLiteral("Brand new"));
    rs.setValue(QStringLiteral("ProgramCode"), QStringLiteral("Ünïcödé snippet"));
    rs.update();
    const qint64 added = rs.lastModified();
    QCOMPARE(index.state(), SnippetIndex::State::UpToDate);
    SnippetSearch search(*m_database);
    QCOMPARE(rowids(search.find(QStringLiteral("unicode"), 10)), QList<qint64>{added});

    // Edit: the old text is gone, the new one is there.
    rs.setBookmark(1);
    rs.edit();
    rs.setValue(QStringLiteral("ProgramCode"), QStringLiteral("Resume Next"));
    rs.update();
    QCOMPARE(index.state(), SnippetIndex::State::UpToDate);
    QCOMPARE(rowids(search.find(QStringLiteral("dowork"), 10)), QList<qint64>{});
    QCOMPARE(rowids(search.find(QStringLiteral("resume next"), 10)), QList<qint64>{1});
    QCOMPARE(rowids(search.find(QStringLiteral("error trap"), 10)), QList<qint64>{1});

    // Delete.
    rs.setBookmark(added);
    rs.remove();
    QCOMPARE(index.state(), SnippetIndex::State::UpToDate);
    QCOMPARE(rowids(search.find(QStringLiteral("unicode"), 10)), QList<qint64>{});
    verifyAnswers({"sql", "error", "hi\"", "snippet", "resume", "brand"});
}

void TestSnippetSearch::cancelledEditsLeaveTheIndexAlone()
{
    buildIndex();
    RecordSet rs(*m_database);
    rs.setBookmark(3);
    rs.edit();
    rs.setValue(QStringLiteral("Function3"), QStringLiteral("multiplied"));
    rs.cancelUpdate();
    rs.addNew();
    rs.setValue(QStringLiteral("Function1"), QStringLiteral("never written"));
    rs.cancelUpdate();
    SnippetSearch search(*m_database);
    QCOMPARE(rowids(search.find(QStringLiteral("multiplied"), 10)), QList<qint64>{});
    QCOMPARE(rowids(search.find(QStringLiteral("never written"), 10)), QList<qint64>{});
    QCOMPARE(rowids(search.find(QStringLiteral("a * b"), 10)), QList<qint64>{3});
    QCOMPARE(SnippetIndex(*m_database).state(), SnippetIndex::State::UpToDate);
}

void TestSnippetSearch::changesOfOtherProgramsAreFound_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::newRow("insert") << insertSql({"Outside", "", "", "", "", "written by the shell"}) << "by the shell"
                            << QList<qint64>{11};
    QTest::newRow("update") << "UPDATE Code SET ProgramCode = 'changed outside' WHERE ID = 3;" << "x = a"
                            << QList<qint64>{};
    QTest::newRow("update, new text") << "UPDATE Code SET ProgramCode = 'changed outside' WHERE ID = 3;"
                                      << "changed outside" << QList<qint64>{3};
    QTest::newRow("update of the row id") << "UPDATE Code SET ID = 42 WHERE ID = 2;" << "printf"
                                          << QList<qint64>{42};
    QTest::newRow("update onto another row id") << "UPDATE OR REPLACE Code SET ID = 4 WHERE ID = 5;" << "like 'ab"
                                                << QList<qint64>{};
    QTest::newRow("delete") << "DELETE FROM Code WHERE ID = 8;" << "creme" << QList<qint64>{};
    QTest::newRow("delete all") << "DELETE FROM Code;" << "sql" << QList<qint64>{};
    QTest::newRow("replace") << "INSERT OR REPLACE INTO Code (ID, Function1, ProgramCode) VALUES (6, 'Replaced', "
                                "'new code');"
                             << "this and" << QList<qint64>{};
    QTest::newRow("replace, new text") << "INSERT OR REPLACE INTO Code (ID, Function1, ProgramCode) VALUES (6, "
                                          "'Replaced', 'new code');"
                                       << "new code" << QList<qint64>{6};
}

void TestSnippetSearch::changesOfOtherProgramsAreFound()
{
    QFETCH(QString, sql);
    QFETCH(QString, needle);
    QFETCH(QList<qint64>, ids);
    buildIndex();
    QVERIFY(DatabaseFixture::execute(m_path, sql));
    SnippetIndex index(*m_database);
    QCOMPARE(index.state(), SnippetIndex::State::Behind);
    const QStringList needles = {needle, "sql", "error", "hi\"", "snippet", "outside", "code", "replaced"};
    {
        // Noted but not indexed yet: found all the same.
        SnippetSearch search(*m_database);
        QCOMPARE(search.method(needle), SnippetSearch::Method::Index);
        QCOMPARE(rowids(search.find(needle, 100)), ids);
        verifyAnswers(needles);
    }
    QVERIFY(index.update(std::chrono::seconds(5)));
    QCOMPARE(index.state(), SnippetIndex::State::UpToDate);
    SnippetSearch search(*m_database);
    QCOMPARE(rowids(search.find(needle, 100)), ids);
    verifyAnswers(needles);
}

void TestSnippetSearch::buildTakesUpRecordsInStepsAndSearchesMeanwhile()
{
    m_database.reset();
    QFile::remove(m_path);
    DatabaseFixture::createLargeSnippetFile(m_path, 3000, 2500);
    open(m_path);
    SnippetIndex index(*m_database);
    index.prepare();
    QCOMPARE(index.state(), SnippetIndex::State::Behind);
    // Part of the table built, a record changed before and one after that point.
    QVERIFY(!index.update(std::chrono::milliseconds(0)));
    RecordSet rs(*m_database);
    for (const qint64 id : {qint64(1), qint64(2990)}) {
        rs.setBookmark(id);
        rs.edit();
        rs.setValue(QStringLiteral("Function3"), QStringLiteral("Edited meanwhile"));
        rs.update();
    }
    QVERIFY(DatabaseFixture::execute(m_path, "DELETE FROM Code WHERE ID = 2;"));
    SnippetSearch search(*m_database);
    QCOMPARE(search.method(QStringLiteral("needle")), SnippetSearch::Method::Index);
    QCOMPARE(rowids(search.find(QStringLiteral("findthisneedle"), 10)), QList<qint64>{2500});
    QCOMPARE(rowids(search.find(QStringLiteral("edited meanwhile"), 10)), (QList<qint64>{1, 2990}));
    // 20 .. 29, 200 .. 299, 2000 .. 2999 but the needle's.
    QCOMPARE(search.count(QStringLiteral("function 2"), 5000).count, 1109);
    while (!index.update(std::chrono::milliseconds(20))) {
    }
    QCOMPARE(rowids(search.find(QStringLiteral("findthisneedle"), 10)), QList<qint64>{2500});
    QCOMPARE(rowids(search.find(QStringLiteral("edited meanwhile"), 10)), (QList<qint64>{1, 2990}));
    QCOMPARE(search.count(QStringLiteral("function 2"), 5000).count, 1109);
    QCOMPARE(search.count(QStringLiteral("function 1 "), 5000).count, 0);
}

void TestSnippetSearch::compactKeepsTheIndex()
{
    buildIndex();
    m_database.reset();
    const QString compacted = m_dir.filePath(QStringLiteral("compacted.mdb"));
    QFile::remove(compacted);
    DatabaseMaintenance::compact(m_path, compacted);
    open(compacted);
    QCOMPARE(SnippetIndex(*m_database).state(), SnippetIndex::State::UpToDate);
    verifyAnswers({"sql", "error", "hi\"", "creme", "strasse"});
    // Its triggers came along: changes are noted there too.
    QVERIFY(DatabaseFixture::execute(compacted, "DELETE FROM Code WHERE ID = 4;"));
    QCOMPARE(SnippetIndex(*m_database).state(), SnippetIndex::State::Behind);
    verifyAnswers({"sql", "100%"});
}

void TestSnippetSearch::repairedFileGetsTheIndexAnew()
{
    // A file large enough to damage a run of its table's pages.
    m_database.reset();
    QFile::remove(m_path);
    DatabaseFixture::createLargeSnippetFile(m_path, 3000, 2900);
    open(m_path);
    buildIndex();
    m_database.reset();
    QByteArray bytes = DatabaseFixture::readAll(m_path);
    const int pageSize = 4096;
    QVERIFY(bytes.size() > 80 * pageSize);
    bytes.replace(20 * pageSize, 3 * pageSize, QByteArray(3 * pageSize, '\x7f'));
    QVERIFY(DatabaseFixture::writeAll(m_path, bytes));
    const DatabaseMaintenance::RepairResult result = DatabaseMaintenance::repair(m_path);
    QVERIFY(!result.wasIntact);

    open(m_path);
    SnippetIndex index(*m_database);
    QCOMPARE(index.state(), SnippetIndex::State::Absent);
    SnippetSearch search(*m_database);
    QCOMPARE(search.method(QStringLiteral("needle")), SnippetSearch::Method::Scan);
    QCOMPARE(rowids(search.find(QStringLiteral("findthisneedle"), 10)), QList<qint64>{2900});
    buildIndex();
    QCOMPARE(search.method(QStringLiteral("needle")), SnippetSearch::Method::Index);
    QCOMPARE(rowids(search.find(QStringLiteral("findthisneedle"), 10)), QList<qint64>{2900});
    QCOMPARE(search.count(QStringLiteral("dim value"), 5000).count, result.salvagedRecords);
}

void TestSnippetSearch::damagedIndexIsRebuilt_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("index pages") << "UPDATE CodeSearch_data SET block = x'0102030405060708' WHERE id > 10;";
    QTest::newRow("format version") << "UPDATE CodeSearch_config SET v = 99 WHERE k = 'version';";
    QTest::newRow("a table missing") << "DROP TABLE CodeSearch_idx;";
    QTest::newRow("a trigger missing") << "DROP TRIGGER CodeSearchAfterDelete;";
    QTest::newRow("notes missing") << "DROP TABLE CodeSearchPending;";
}

void TestSnippetSearch::damagedIndexIsRebuilt()
{
    QFETCH(QString, damage);
    buildIndex();
    m_database.reset();
    QVERIFY(DatabaseFixture::execute(m_path, damage));
    open(m_path);
    // Records are saved, searches answer right away, the index is made
    // anew and built.
    RecordSet rs(*m_database);
    rs.setBookmark(2);
    rs.edit();
    rs.setValue(QStringLiteral("Function4"), QStringLiteral("still saved"));
    rs.update();
    verifyAnswers({"sql", "error", "hi\"", "creme", "strasse", "still saved"});
    SnippetIndex index(*m_database);
    while (!index.update(std::chrono::milliseconds(50))) {
    }
    QCOMPARE(index.state(), SnippetIndex::State::UpToDate);
    SnippetSearch search(*m_database);
    QCOMPARE(search.method(QStringLiteral("sql")), SnippetSearch::Method::Index);
    verifyAnswers({"sql", "error", "hi\"", "creme", "strasse", "still saved"});
    QVERIFY(DatabaseMaintenance::integrityProblems(m_path).isEmpty());
}

void TestSnippetSearch::keeperBuildsInTheBackground()
{
    SnippetIndexKeeper::Timing quick;
    quick.startDelay = std::chrono::milliseconds(0);
    quick.idleCheck = std::chrono::milliseconds(20);
    {
        SnippetIndexKeeper keeper(*m_database, quick);
        QVERIFY(keeper.waitUntilUpToDate(std::chrono::seconds(30)));
        QCOMPARE(SnippetIndex(*m_database).state(), SnippetIndex::State::UpToDate);
        // Another program's change is taken up at the next look.
        QVERIFY(DatabaseFixture::execute(m_path, insertSql({"Later", "", "", "", "", "added while running"})));
        QTRY_COMPARE(SnippetIndex(*m_database).state(), SnippetIndex::State::UpToDate);
    }
    verifyAnswers({"added while", "sql"});
    // Nothing is written into a file that may not be.
    m_database.reset();
    QFile::remove(m_path);
    init();
    m_database.reset();
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    open(m_path);
    const QByteArray before = DatabaseFixture::readAll(m_path);
    {
        SnippetIndexKeeper keeper(*m_database, quick);
        QVERIFY(!keeper.waitUntilUpToDate(std::chrono::seconds(30)));
    }
    QCOMPARE(DatabaseFixture::readAll(m_path), before);
}

void TestSnippetSearch::keeperFindsAnIndexThatReadsAsEmpty()
{
    buildIndex();
    m_database.reset();
    // An index structure FTS5 reads as "no segments": no error, no answers.
    QVERIFY(DatabaseFixture::execute(m_path, "UPDATE CodeSearch_data SET block = x'ffffffff' WHERE id = 10;"));
    open(m_path);
    QVERIFY(!SnippetIndex(*m_database).spotCheck(8));
    SnippetIndexKeeper::Timing quick;
    quick.startDelay = std::chrono::milliseconds(0);
    {
        SnippetIndexKeeper keeper(*m_database, quick);
        QVERIFY(keeper.waitUntilUpToDate(std::chrono::seconds(30)));
    }
    QVERIFY(SnippetIndex(*m_database).spotCheck(8));
    verifyAnswers({"sql", "error", "hi\"", "creme", "strasse"});
}

void TestSnippetSearch::otherProgramsCanStillWriteTheTable()
{
    buildIndex();
    m_database.reset();
    // A connection without the program's functions, as the sqlite3 shell.
    QVERIFY(DatabaseFixture::execute(m_path, insertSql({"Shell", "", "", "", "", "from the shell"})
                                                 + "UPDATE Code SET Function2 = 'x' WHERE ID = 1;"
                                                   "DELETE FROM Code WHERE ID = 2;"
                                                   "INSERT OR REPLACE INTO Code (ID, Function1) VALUES (3, 'r');"
                                                   "VACUUM;"));
    open(m_path);
    verifyAnswers({"from the shell", "printf", "sql", "a * b"});
}

QTEST_GUILESS_MAIN(TestSnippetSearch)
#include "test_snippetsearch.moc"
