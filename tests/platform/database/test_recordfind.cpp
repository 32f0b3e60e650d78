// SPDX-License-Identifier: GPL-3.0-or-later
#include "databasefixture.h"

#include "platform/database/databaseerrors.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "platform/runtimeerror.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Finds over a small database, run inside SQLite: the records each criteria
// finds, in the order find first / next and find last / previous step
// through them, on the record set's connection and on a search's own.
class TestRecordFind : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void foundSet_data();
    void foundSet();
    void numbersAreComparedAsText_data();
    void numbersAreComparedAsText();
    void deepCriteria_data();
    void deepCriteria();

private:
    // Function2 of each record found, stepping in the given direction.
    static QStringList walk(RecordSet &records, const QString &criteria, bool forward, bool apart);

    QTemporaryDir m_dir;
    QString m_path;
};

void TestRecordFind::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("find.mdb"));
    // Function2 names each record; the other fields hold what is searched for.
    DatabaseFixture::createSnippetFile(m_path, {
        {QStringLiteral("it's"), QStringLiteral("Quotes"), QStringLiteral("say \"hi\" and 'bye'")},
        {QStringLiteral("100%"), QStringLiteral("Percent"), QStringLiteral("50% off_sale")},
        {QStringLiteral("a_b"), QStringLiteral("Underscore"), QStringLiteral("x_y")},
        {QStringLiteral("DROP TABLE Code"), QStringLiteral("SQL"), QStringLiteral("SELECT * FROM Code; -- comment")},
        {QStringLiteral("Ärger"), QStringLiteral("Umlaut"), QStringLiteral("Größe und Straße")},
        {QStringLiteral("v7"), QStringLiteral("Digits"), QStringLiteral("Version 7.2 #1")},
        {QStringLiteral("b2"), QStringLiteral("Letters"), QStringLiteral("[x] *star* ?q")},
    });
    QVERIFY(DatabaseFixture::execute(m_path, QStringLiteral("INSERT INTO Code (Function1, Function2, ProgramCode) "
                                                            "VALUES (NULL, 'Null', NULL)")));
}

QStringList TestRecordFind::walk(RecordSet &records, const QString &criteria, bool forward, bool apart)
{
    using Kind = RecordSet::FindKind;
    QStringList found;
    for (Kind kind = forward ? Kind::First : Kind::Last;; kind = forward ? Kind::Next : Kind::Previous) {
        if (apart) {
            const RecordSearch search = records.prepareFind(kind, criteria);
            records.completeFind(search.run([] { return false; }));
        } else if (kind == Kind::First) {
            records.findFirst(criteria);
        } else if (kind == Kind::Last) {
            records.findLast(criteria);
        } else if (kind == Kind::Next) {
            records.findNext(criteria);
        } else {
            records.findPrevious(criteria);
        }
        if (records.noMatch())
            return found;
        found << records.text(QStringLiteral("Function2"));
    }
}

void TestRecordFind::foundSet_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QStringList>("found"); // Function2, in table order

    const QStringList all{"Quotes", "Percent", "Underscore", "SQL", "Umlaut", "Digits", "Letters", "Null"};
    QTest::newRow("= ignores case") << "Function1 = 'V7'" << QStringList{"Digits"};
    QTest::newRow("doubled quote") << "Function1 = 'it''s'" << QStringList{"Quotes"};
    QTest::newRow("quotes in LIKE") << "ProgramCode LIKE '*\"hi\" and ''bye''*'" << QStringList{"Quotes"};
    QTest::newRow("% is plain text in =") << "Function1 = '100%'" << QStringList{"Percent"};
    QTest::newRow("% is plain text in LIKE") << "Function1 LIKE '1%'" << QStringList{};
    QTest::newRow("% found by LIKE") << "ProgramCode LIKE '*0% off*'" << QStringList{"Percent"};
    QTest::newRow("_ is plain text in LIKE") << "Function1 LIKE '___'" << QStringList{};
    QTest::newRow("_ found by LIKE") << "ProgramCode LIKE '*f_s*'" << QStringList{"Percent"};
    QTest::newRow("_ found by =") << "Function1 = 'A_B'" << QStringList{"Underscore"};
    QTest::newRow("SQL words are text") << "Function1 = 'drop table code'" << QStringList{"SQL"};
    QTest::newRow("SQL comment is text") << "ProgramCode LIKE '*; -- comment'" << QStringList{"SQL"};
    QTest::newRow("injection is text") << "Function1 = 'x'' OR ''1''=''1'" << QStringList{};
    QTest::newRow("statement in a literal") << "Function1 = 'x''; DELETE FROM Code; --'" << QStringList{};
    QTest::newRow("non-ASCII case") << "Function1 = 'ÄRGER'" << QStringList{"Umlaut"};
    QTest::newRow("non-ASCII LIKE") << "ProgramCode LIKE '*GRÖßE*STRAßE'" << QStringList{"Umlaut"};
    QTest::newRow("# one digit") << "Function1 LIKE '?#'" << QStringList{"Digits", "Letters"};
    QTest::newRow("[#] a plain #") << "ProgramCode LIKE '*[#]1'" << QStringList{"Digits"};
    QTest::newRow("# is not a letter") << "Function1 LIKE '#*'" << QStringList{"Percent"};
    QTest::newRow("bracket range") << "Function1 LIKE '[a-c]#'" << QStringList{"Letters"};
    QTest::newRow("bracket range ignores case") << "Function1 LIKE '[A-C]?'" << QStringList{"Letters"};
    QTest::newRow("negated bracket") << "Function1 LIKE '[!a-c]#'" << QStringList{"Digits"};
    QTest::newRow("bracket set") << "Function1 LIKE '[uvw]*'" << QStringList{"Digits"};
    QTest::newRow("plain [ * ?") << "ProgramCode LIKE '[[]x] [*]star[*] [?]q'" << QStringList{"Letters"};
    QTest::newRow("* matches all but Null") << "Function1 LIKE '*'" << all.mid(0, 7);
    QTest::newRow("IS NULL") << "Function1 IS NULL" << QStringList{"Null"};
    QTest::newRow("IS NOT NULL") << "ProgramCode IS NOT NULL" << all.mid(0, 7);
    QTest::newRow("<> leaves out Null") << "Function1 <> 'v7'" << QStringList{"Quotes", "Percent", "Underscore", "SQL", "Umlaut", "Letters"};
    QTest::newRow("NOT leaves out Null") << "NOT Function1 = 'v7'" << QStringList{"Quotes", "Percent", "Underscore", "SQL", "Umlaut", "Letters"};
    // Ä is not a with another case: "Ärger" holds no a.
    QTest::newRow("NOT LIKE leaves out Null") << "Function1 NOT LIKE '*a*'" << QStringList{"Quotes", "Percent", "Umlaut", "Digits", "Letters"};
    QTest::newRow("range ignores case") << "Function1 > 'A' AND Function1 < 'C'" << QStringList{"Underscore", "Letters"};
    QTest::newRow("non-ASCII sorts after z") << "Function1 >= 'z'" << QStringList{"Umlaut"};
    QTest::newRow("<= ") << "Function1 <= '100%'" << QStringList{"Percent"};
    QTest::newRow("OR") << "Function2 = 'sql' OR Function2 = 'umlaut'" << QStringList{"SQL", "Umlaut"};
    QTest::newRow("AND, OR, NOT, parentheses")
        << "(Function2 = 'quotes' OR Function2 = 'digits') AND NOT ProgramCode LIKE '*bye*'" << QStringList{"Digits"};
    QTest::newRow("NOT over OR") << "NOT (Function1 LIKE '*a*' OR Function1 LIKE '*#*')" << QStringList{"Quotes", "Umlaut"};
    QTest::newRow("NOT over AND with Null")
        << "NOT (Function1 = 'v7' AND ProgramCode LIKE '*')" << QStringList{"Quotes", "Percent", "Underscore", "SQL", "Umlaut", "Letters"};
    QTest::newRow("NOT NOT") << "NOT NOT Function2 = 'letters'" << QStringList{"Letters"};
    QTest::newRow("no match") << "Function2 = 'none'" << QStringList{};
}

void TestRecordFind::foundSet()
{
    QFETCH(QString, criteria);
    QFETCH(QStringList, found);
    const SnippetDatabase database = SnippetDatabase::open(m_path);
    RecordSet records(database);
    for (const bool apart : {false, true}) {
        QCOMPARE(walk(records, criteria, true, apart), found);
        QStringList backwards = walk(records, criteria, false, apart);
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(backwards, found);
    }
}

void TestRecordFind::numbersAreComparedAsText_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("integer =") << "Function1 = '42'" << QStringList{"Integer"};
    QTest::newRow("integer LIKE") << "Function1 LIKE '4#'" << QStringList{"Integer"};
    QTest::newRow("real =") << "Function1 = '2.5'" << QStringList{"Real"};
    QTest::newRow("text order, not number order") << "Function1 < '5'" << QStringList{"Integer", "Real", "Thousand"};
    QTest::newRow("blob read as text") << "Function1 = 'abc'" << QStringList{"Blob"};
}

// A table made elsewhere may hold numbers in fields without a declared type:
// they are found by their text, as a text field holding them would be.
void TestRecordFind::numbersAreComparedAsText()
{
    QFETCH(QString, criteria);
    QFETCH(QStringList, found);
    const QString path = m_dir.filePath(QStringLiteral("numbers.mdb"));
    if (!QFile::exists(path)) {
        QVERIFY(DatabaseFixture::execute(
            path, QStringLiteral("CREATE TABLE Code (Function1, Function2, Function3, Function4, Location, "
                                 "ProgramCode);"
                                 "INSERT INTO Code (Function1, Function2) VALUES (42, 'Integer'), (2.5, 'Real'), "
                                 "(x'616263', 'Blob'), (1000, 'Thousand')")));
    }
    const SnippetDatabase database = SnippetDatabase::open(path);
    RecordSet records(database);
    QCOMPARE(walk(records, criteria, true, false), found);
    QCOMPARE(walk(records, criteria, true, true), found);
}

void TestRecordFind::deepCriteria_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("found"); // empty: refused with a syntax error

    // OR inside AND, the nesting that costs SQLite's parser the most.
    auto nested = [](int levels) {
        QString criteria = QStringLiteral("Function2 = 'Digits'");
        for (int i = 0; i < levels; ++i) {
            criteria = QStringLiteral("NOT Function2 = 'none' AND (Function2 = 'none' OR ProgramCode LIKE '*' AND (%1))")
                           .arg(criteria);
        }
        return criteria;
    };
    QTest::newRow("15 levels of OR inside AND") << nested(15) << "Digits";
    QTest::newRow("16 levels of OR inside AND") << nested(16) << "";

    QString ors = QStringLiteral("Function2 = 'Digits'");
    for (int i = 1; i < 1000; ++i)
        ors.prepend(QStringLiteral("Function2 = 'none%1' OR ").arg(i));
    QTest::newRow("1000 conditions with OR") << ors << "Digits";
    QString ands = QStringLiteral("Function2 = 'Digits'");
    for (int i = 1; i < 1000; ++i)
        ands += QStringLiteral(" AND Function1 LIKE '*%1'").arg(i % 2 ? QStringLiteral("7") : QString());
    QTest::newRow("1000 conditions with AND") << ands << "Digits";
    QTest::newRow("100 levels of NOT and parentheses")
        << QString(50, u'(') + QStringLiteral("NOT ").repeated(50) + QStringLiteral("Function2 = 'Digits'") +
               QString(50, u')')
        << "Digits";
    QString alternating = QStringLiteral("Function2 = 'Digits'");
    for (int i = 0; i < 90; ++i)
        alternating = QStringLiteral("(%1) %2 Function2 = 'none'").arg(alternating, i % 2 ? "AND" : "OR");
    QTest::newRow("90 levels of OR and AND left to right") << alternating << "";
}

void TestRecordFind::deepCriteria()
{
    QFETCH(QString, criteria);
    QFETCH(QString, found);
    const SnippetDatabase database = SnippetDatabase::open(m_path);
    RecordSet records(database);
    try {
        records.findFirst(criteria);
        QVERIFY2(!found.isEmpty(), "accepted");
        QVERIFY(!records.noMatch());
        QCOMPARE(records.text(QStringLiteral("Function2")), found);
    } catch (const RuntimeError &e) {
        QVERIFY2(found.isEmpty(), qPrintable(e.description()));
        QCOMPARE(e.number(), DatabaseError::CriteriaSyntax);
        QVERIFY2(e.description().contains(QStringLiteral("more than 15 levels deep")), qPrintable(e.description()));
    }
}

QTEST_GUILESS_MAIN(TestRecordFind)
#include "test_recordfind.moc"
