// SPDX-License-Identifier: GPL-3.0-or-later
#include "databasefixture.h"
#include "exclusivelock.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/integritycheck.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "platform/runtimeerror.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

using DatabaseFixture::Row;

class TestRecordSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void rules_data();
    void rules();
    void rulesWithSearchesOnTheirOwnConnection_data() { rules_data(); }
    void rulesWithSearchesOnTheirOwnConnection();
    void stoppedSearchChangesNothing();
    void searchStopsWaitingForALock();
    void injectionChangesNothing();
    void textSurvivesUnchanged();
    void newRecordFieldsAreNull();
    void bookmarksReturn();
    void seesChangesOfOtherConnections();
    void browsingWritesNothing();

private:
    void reopen();

    QTemporaryDir m_dir;
    QString m_path;
    bool m_searchApart = false; // finds run as prepareFind / RecordSearch::run / completeFind
    std::optional<SnippetDatabase> m_database;
    std::optional<RecordSet> m_records;
};

void TestRecordSet::init()
{
    m_searchApart = false;
    QVERIFY(m_dir.isValid());
    m_records.reset();
    m_database.reset();
    m_path = m_dir.filePath(QStringLiteral("%1.mdb").arg(QTest::currentTestFunction()));
    QFile::remove(m_path);
    DatabaseFixture::createSnippetFile(m_path, {
        {QStringLiteral("one"), QStringLiteral("VB"), QStringLiteral("Private Sub One()\r\nEnd Sub")},
        {QStringLiteral("two"), QStringLiteral("C++"), QStringLiteral("int two() { return 2; }")},
        {QStringLiteral("three"), QStringLiteral("VB"), QStringLiteral("Public Function Three()\r\nEnd Function")},
        {QStringLiteral("four"), QStringLiteral("Shell"), QStringLiteral("echo four")},
    });
    reopen();
}

void TestRecordSet::reopen()
{
    m_records.reset();
    m_database.reset();
    m_database.emplace(SnippetDatabase::open(m_path));
    // The background structure check reads the file too: what a test then
    // does to the file from outside (locks, writes) comes after it.
    m_database->integrityCheck().waitForResult();
    m_records.emplace(*m_database);
}

// Each step of a script: F L N P moves; D delete; A add-new; E edit; U update;
// C cancel-update; R reopen the file; G:Field read a field; S:Field=text set a
// field; ff: fn: fp: fl: find first / next / previous / last with a criteria.
// The script stops at the first error, whose number is compared.
void TestRecordSet::rules_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("position"); // Function1 of the current record, BOF, EOF, BOF+EOF or deleted
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("editMode");
    QTest::addColumn<bool>("noMatch");

    const int none = 0;
    const int noCurrent = DatabaseError::NoCurrentRecord;
    const int withoutEdit = DatabaseError::UpdateWithoutEdit;
    const int deleted = DatabaseError::RecordIsDeleted;

    QTest::newRow("opens on the first record") << "" << "one" << 4 << none << 0 << false;
    QTest::newRow("next") << "N" << "two" << 4 << none << 0 << false;
    QTest::newRow("last") << "N|L" << "four" << 4 << none << 0 << false;
    QTest::newRow("first") << "L|F" << "one" << 4 << none << 0 << false;
    QTest::newRow("next past the last is EOF") << "L|N" << "EOF" << 4 << none << 0 << false;
    QTest::newRow("next at EOF raises 3021") << "L|N|N" << "EOF" << 4 << noCurrent << 0 << false;
    QTest::newRow("field at EOF raises 3021") << "L|N|G:Function1" << "EOF" << 4 << noCurrent << 0 << false;
    QTest::newRow("previous from EOF is the last") << "L|N|P" << "four" << 4 << none << 0 << false;
    QTest::newRow("previous before the first is BOF") << "P" << "BOF" << 4 << none << 0 << false;
    QTest::newRow("previous at BOF raises 3021") << "P|P" << "BOF" << 4 << noCurrent << 0 << false;
    QTest::newRow("next from BOF is the first") << "P|N" << "one" << 4 << none << 0 << false;
    QTest::newRow("edit at BOF raises 3021") << "P|E" << "BOF" << 4 << noCurrent << 0 << false;

    QTest::newRow("delete leaves a deleted position") << "N|D" << "deleted" << 3 << none << 0 << false;
    QTest::newRow("field of the deleted record") << "N|D|G:Function1" << "deleted" << 3 << deleted << 0 << false;
    QTest::newRow("delete twice") << "N|D|D" << "deleted" << 3 << deleted << 0 << false;
    QTest::newRow("edit the deleted record") << "N|D|E" << "deleted" << 3 << deleted << 0 << false;
    QTest::newRow("next after delete") << "N|D|N" << "three" << 3 << none << 0 << false;
    QTest::newRow("previous after delete") << "N|D|P" << "one" << 3 << none << 0 << false;
    QTest::newRow("delete the last, next is EOF") << "L|D|N" << "EOF" << 3 << none << 0 << false;
    QTest::newRow("delete the last, then last") << "L|D|N|L" << "three" << 3 << none << 0 << false;
    QTest::newRow("delete at EOF raises 3021") << "L|N|D" << "EOF" << 4 << noCurrent << 0 << false;
    QTest::newRow("delete is stored") << "N|D|R" << "one" << 3 << none << 0 << false;
    QTest::newRow("delete all, then move") << "D|N|D|N|D|N|D|N" << "BOF+EOF" << 0 << none << 0 << false;
    QTest::newRow("empty table opens BOF+EOF") << "D|N|D|N|D|N|D|R" << "BOF+EOF" << 0 << none << 0 << false;
    QTest::newRow("first in an empty table") << "D|N|D|N|D|N|D|R|F" << "BOF+EOF" << 0 << noCurrent << 0 << false;

    QTest::newRow("add then cancel") << "A|S:Function1=new|C" << "one" << 4 << none << 0 << false;
    QTest::newRow("add shows the buffer") << "A|S:Function1=new" << "new" << 4 << none << 2 << false;
    QTest::newRow("add then update keeps position") << "N|A|S:Function1=new|U" << "two" << 5 << none << 0 << false;
    QTest::newRow("added record is last") << "A|S:Function1=new|U|L" << "new" << 5 << none << 0 << false;
    QTest::newRow("added record is stored") << "A|S:Function1=new|U|R|L" << "new" << 5 << none << 0 << false;
    QTest::newRow("move drops an add") << "A|S:Function1=new|N" << "two" << 4 << none << 0 << false;
    QTest::newRow("update without edit raises 3020") << "U" << "one" << 4 << withoutEdit << 0 << false;
    QTest::newRow("cancel without edit raises 3020") << "C" << "one" << 4 << withoutEdit << 0 << false;
    QTest::newRow("set without edit raises 3020") << "S:Function1=x" << "one" << 4 << withoutEdit << 0 << false;
    QTest::newRow("second update raises 3020") << "E|U|U" << "one" << 4 << withoutEdit << 0 << false;
    QTest::newRow("edit shows the buffer") << "N|E|S:Function1=zwei" << "zwei" << 4 << none << 1 << false;
    QTest::newRow("edit then update") << "N|E|S:Function1=zwei|U" << "zwei" << 4 << none << 0 << false;
    QTest::newRow("edit persists") << "N|E|S:Function1=zwei|U|R|N" << "zwei" << 4 << none << 0 << false;
    QTest::newRow("edit then cancel") << "N|E|S:Function1=zwei|C" << "two" << 4 << none << 0 << false;
    QTest::newRow("move drops an edit") << "N|E|S:Function1=zwei|N|P" << "two" << 4 << none << 0 << false;
    QTest::newRow("unknown field raises 3265") << "G:Function9" << "one" << 4 << DatabaseError::FieldNotFound << 0
                                               << false;

    QTest::newRow("find first") << "L|ff:Function1 = 'THREE'" << "three" << 4 << none << 0 << false;
    QTest::newRow("find next") << "ff:Function1 LIKE 't*'|fn:Function1 LIKE 't*'" << "three" << 4 << none << 0
                               << false;
    QTest::newRow("find next after the last match") << "ff:Function1 LIKE 't*'|fn:Function1 LIKE 't*'|fn:Function1 LIKE 't*'"
                                                    << "three" << 4 << none << 0 << true;
    QTest::newRow("find last") << "ff:Function1 LIKE 't*'|fl:Function1 LIKE 't*'" << "three" << 4 << none << 0
                               << false;
    QTest::newRow("find previous") << "fl:Function1 LIKE 't*'|fp:Function1 LIKE 't*'" << "two" << 4 << none << 0
                                   << false;
    QTest::newRow("find previous before the first match")
        << "fl:Function1 LIKE 't*'|fp:Function1 LIKE 't*'|fp:Function1 LIKE 't*'" << "two" << 4 << none << 0 << true;
    QTest::newRow("failed find keeps the position") << "N|ff:Function1 = 'zzz'" << "two" << 4 << none << 0 << true;
    QTest::newRow("moves keep noMatch") << "ff:Function1 = 'zzz'|N" << "two" << 4 << none << 0 << true;
    QTest::newRow("find next from BOF") << "P|fn:Function1 LIKE '*o*'" << "one" << 4 << none << 0 << false;
    QTest::newRow("find previous from EOF") << "L|N|fp:Function1 LIKE '*o*'" << "four" << 4 << none << 0 << false;
    QTest::newRow("find next from a deleted record") << "N|D|fn:Function1 LIKE '*'" << "three" << 3 << none << 0
                                                     << false;
    QTest::newRow("find in the code") << "ff:ProgramCode LIKE '*end function*'" << "three" << 4 << none << 0 << false;
    QTest::newRow("find with two fields") << "ff:Function2 = 'vb' AND ProgramCode LIKE '*Function*'" << "three" << 4
                                          << none << 0 << false;
    QTest::newRow("find sees an unsaved edit dropped") << "N|E|S:Function1=zwei|ff:Function1 = 'zwei'" << "two" << 4
                                                       << none << 0 << true;
    QTest::newRow("malformed criteria changes nothing") << "N|ff:Function2 +'abc'" << "two" << 4
                                                        << DatabaseError::CriteriaSyntax << 0 << false;
}

void TestRecordSet::rules()
{
    QFETCH(QString, script);
    QFETCH(QString, position);
    QFETCH(int, count);
    QFETCH(int, error);
    QFETCH(int, editMode);
    QFETCH(bool, noMatch);

    int raised = 0;
    QString failedStep;
    const QStringList steps = script.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        RecordSet &rs = *m_records;
        try {
            const QString arg = step.section(QLatin1Char(':'), 1);
            if (step == QLatin1String("F")) rs.moveFirst();
            else if (step == QLatin1String("L")) rs.moveLast();
            else if (step == QLatin1String("N")) rs.moveNext();
            else if (step == QLatin1String("P")) rs.movePrevious();
            else if (step == QLatin1String("D")) rs.remove();
            else if (step == QLatin1String("A")) rs.addNew();
            else if (step == QLatin1String("E")) rs.edit();
            else if (step == QLatin1String("U")) rs.update();
            else if (step == QLatin1String("C")) rs.cancelUpdate();
            else if (step == QLatin1String("R")) reopen();
            else if (step.startsWith(QLatin1String("G:"))) rs.value(arg);
            else if (step.startsWith(QLatin1String("S:"))) rs.setValue(arg.section(QLatin1Char('='), 0, 0), arg.section(QLatin1Char('='), 1));
            else if (m_searchApart && step.startsWith(QLatin1Char('f'))) {
                using Kind = RecordSet::FindKind;
                const QString kind = step.left(3);
                const Kind k = kind == QLatin1String("ff:") ? Kind::First
                               : kind == QLatin1String("fn:") ? Kind::Next
                               : kind == QLatin1String("fp:") ? Kind::Previous
                                                              : Kind::Last;
                const RecordSearch search = rs.prepareFind(k, arg);
                rs.completeFind(search.run());
            }
            else if (step.startsWith(QLatin1String("ff:"))) rs.findFirst(arg);
            else if (step.startsWith(QLatin1String("fn:"))) rs.findNext(arg);
            else if (step.startsWith(QLatin1String("fp:"))) rs.findPrevious(arg);
            else if (step.startsWith(QLatin1String("fl:"))) rs.findLast(arg);
            else QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
        } catch (const RuntimeError &e) {
            raised = e.number();
            failedStep = step + QStringLiteral(": ") + e.description();
            break;
        }
    }
    QVERIFY2(raised == error, qPrintable(QStringLiteral("raised %1 (%2)").arg(raised).arg(failedStep)));

    RecordSet &rs = *m_records;
    QString actual;
    if (rs.editMode() != RecordSet::EditMode::None || rs.hasCurrentRecord())
        actual = rs.text(QStringLiteral("Function1"));
    else if (rs.bof() && rs.eof())
        actual = QStringLiteral("BOF+EOF");
    else if (rs.bof())
        actual = QStringLiteral("BOF");
    else if (rs.eof())
        actual = QStringLiteral("EOF");
    else
        actual = QStringLiteral("deleted");
    QCOMPARE(actual, position);
    QCOMPARE(rs.recordCount(), count);
    QCOMPARE(int(rs.editMode()), editMode);
    QCOMPARE(rs.noMatch(), noMatch);
}

// The same rules when each find's scan runs on a connection of its own, as
// it does on a worker thread.
void TestRecordSet::rulesWithSearchesOnTheirOwnConnection()
{
    m_searchApart = true;
    rules();
}

void TestRecordSet::stoppedSearchChangesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("large.mdb"));
    DatabaseFixture::createLargeSnippetFile(path, 2000, 2000);
    const SnippetDatabase database = SnippetDatabase::open(path);
    RecordSet rs(database);
    rs.moveNext();
    const QString needle = QStringLiteral("ProgramCode LIKE '*FindThisNeedle*'");
    for (const bool noMatchBefore : {false, true}) {
        if (noMatchBefore)
            rs.findNext(QStringLiteral("Function1 = 'nothing'"));
        QCOMPARE(rs.noMatch(), noMatchBefore);
        // Stopped while scanning, long before the one match at the end.
        int asked = 0;
        const RecordSearch search = rs.prepareFind(RecordSet::FindKind::First, needle);
        const RecordSearch::Result result = search.run([&asked] { return ++asked > 10; });
        QCOMPARE(result.outcome, RecordSearch::Outcome::Stopped);
        QCOMPARE(asked, 11);
        rs.completeFind(result);
        QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("Function 2"));
        QCOMPARE(rs.noMatch(), noMatchBefore);
    }
    // Run to its end, the same search finds what the find finds.
    const RecordSearch search = rs.prepareFind(RecordSet::FindKind::First, needle);
    rs.completeFind(search.run([] { return false; }));
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("Needle 2000"));
    QVERIFY(!rs.noMatch());
}

void TestRecordSet::searchStopsWaitingForALock()
{
    RecordSet &rs = *m_records;
    const RecordSearch search = rs.prepareFind(RecordSet::FindKind::Last, QStringLiteral("Function2 = 'VB'"));
    ExclusiveLock lock(m_path);
    QVERIFY(lock.isHeld());
    // Asked again while it waits for the lock, the stop ends the wait.
    int asked = 0;
    QCOMPARE(search.run([&asked] { return ++asked > 3; }).outcome, RecordSearch::Outcome::Stopped);
    // Without a stop it waits as long as the record set's own connection,
    // then reports the lock.
    try {
        search.run();
        QFAIL("a locked file was searched");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::Locked);
    }
    lock.release();
    const RecordSearch::Result result = search.run();
    QCOMPARE(result.outcome, RecordSearch::Outcome::Found);
    rs.completeFind(result);
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("three"));
}

void TestRecordSet::injectionChangesNothing()
{
    m_records.reset();
    m_database.reset();
    const QByteArray before = DatabaseFixture::readAll(m_path);
    reopen();
    for (const QString &criteria : {QStringLiteral("Function1 = 'x'; DROP TABLE Code; --'"),
                                    QStringLiteral("Function1 = 'x' OR 1=1; DELETE FROM Code"),
                                    QStringLiteral("Function1 = ''); DROP TABLE Code; --")}) {
        try {
            m_records->findFirst(criteria);
            QFAIL("malformed criteria accepted");
        } catch (const RuntimeError &e) {
            QVERIFY(e.number() == DatabaseError::CriteriaSyntax || e.number() == DatabaseError::CriteriaTypeMismatch);
        }
    }
    // As a literal the same text is just text to compare with.
    m_records->findFirst(QStringLiteral("Function1 = 'x''; DROP TABLE Code; --'"));
    QVERIFY(m_records->noMatch());
    m_records.reset();
    m_database.reset();
    QCOMPARE(DatabaseFixture::readAll(m_path), before);
    reopen();
    QCOMPARE(m_records->recordCount(), 4);
}

void TestRecordSet::textSurvivesUnchanged()
{
    QString big;
    for (int i = 0; i < 20000; ++i)
        big += QStringLiteral("Line %1: äöü € 漢字 \"quoted\" 'single' \\ \t end\r\n").arg(i);
    const QString name = QStringLiteral("Ünïcødé ' \" %_ *?#[");
    RecordSet &rs = *m_records;
    rs.edit();
    rs.setValue(QStringLiteral("ProgramCode"), big);
    rs.setValue(QStringLiteral("Function1"), name);
    rs.update();
    reopen();
    QCOMPARE(m_records->text(QStringLiteral("ProgramCode")), big);
    QCOMPARE(m_records->text(QStringLiteral("Function1")), name);
    m_records->moveLast();
    m_records->findFirst(QStringLiteral("Function1 = 'ünïcødé '' \" %_ *?#['"));
    QVERIFY(!m_records->noMatch());
    QCOMPARE(m_records->text(QStringLiteral("Function1")), name);
}

void TestRecordSet::newRecordFieldsAreNull()
{
    RecordSet &rs = *m_records;
    rs.addNew();
    rs.setValue(QStringLiteral("Function1"), QStringLiteral("only this"));
    rs.setValue(QStringLiteral("Function2"), QString(""));
    rs.update();
    rs.moveLast();
    QVERIFY(!rs.value(QStringLiteral("Function3")).isValid());
    QCOMPARE(rs.text(QStringLiteral("Function3")), QString());
    QVERIFY(rs.value(QStringLiteral("Function2")).isValid());
    QCOMPARE(rs.bookmark(), rs.lastModified());
    // Null is neither equal nor unequal to anything; IS NULL finds it.
    rs.findFirst(QStringLiteral("Function3 <> 'x'"));
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("one"));
    rs.findNext(QStringLiteral("Function3 IS NULL"));
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("only this"));
    rs.findFirst(QStringLiteral("Function2 = ''"));
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("only this"));
}

void TestRecordSet::bookmarksReturn()
{
    RecordSet &rs = *m_records;
    rs.moveNext();
    const qint64 mark = rs.bookmark();
    rs.moveLast();
    rs.setBookmark(mark);
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("two"));
    rs.remove();
    try {
        rs.setBookmark(mark);
        QFAIL("bookmark of a deleted record accepted");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::BadBookmark);
    }
}

void TestRecordSet::seesChangesOfOtherConnections()
{
    RecordSet &rs = *m_records;
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("one"));
    QCOMPARE(rs.recordCount(), 4);
    QVERIFY(DatabaseFixture::execute(m_path, QStringLiteral("INSERT INTO Code (Function1) VALUES ('five');"
                                                            "UPDATE Code SET Function1 = 'eins' WHERE Function1 = 'one'")));
    QCOMPARE(rs.recordCount(), 5);
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("eins"));
    QVERIFY(DatabaseFixture::execute(m_path, QStringLiteral("DELETE FROM Code WHERE Function1 = 'eins'")));
    try {
        rs.value(QStringLiteral("Function1"));
        QFAIL("record deleted elsewhere still readable");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), DatabaseError::RecordIsDeleted);
    }
    rs.moveNext();
    QCOMPARE(rs.text(QStringLiteral("Function1")), QStringLiteral("two"));
}

void TestRecordSet::browsingWritesNothing()
{
    m_records.reset();
    m_database.reset();
    const QByteArray before = DatabaseFixture::readAll(m_path);
    reopen();
    RecordSet &rs = *m_records;
    rs.moveLast();
    rs.movePrevious();
    rs.findFirst(QStringLiteral("ProgramCode LIKE '*Sub*'"));
    rs.edit();
    rs.cancelUpdate();
    QCOMPARE(rs.recordCount(), 4);
    m_records.reset();
    m_database.reset();
    QCOMPARE(DatabaseFixture::readAll(m_path), before);
    QVERIFY(!QFile::exists(m_path + QStringLiteral("-journal")));
    QVERIFY(!QFile::exists(m_path + QStringLiteral("-wal")));
}

QTEST_GUILESS_MAIN(TestRecordSet)
#include "test_recordset.moc"
