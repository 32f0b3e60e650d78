// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/findcriteria.h"
#include "platform/database/criteria.h"
#include "platform/database/snippetdatabase.h"
#include "platform/runtimeerror.h"

#include <QTest>

// The criteria the find panel composes, and what the engine's parser makes
// of it: well-formed for every listed operator but "+", an error otherwise.
class TestFindCriteria : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void build_data();
    void build();
    void operatorList();
    void engineJudgesWhatTheUserTyped_data();
    void engineJudgesWhatTheUserTyped();
};

void TestFindCriteria::build_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("message");
    const QString noOperator = FindCriteria::missingOperator();
    const QString noKeyword = FindCriteria::missingKeyword();
    QTest::newRow("field 1, =") << 0 << "=" << "abc" << "Function1 ='abc'" << "";
    QTest::newRow("field 2, >=") << 1 << ">=" << "m" << "Function2 >='m'" << "";
    QTest::newRow("code, LIKE") << 2 << "LIKE" << "*Sub*" << "ProgramCode LIKE'*Sub*'" << "";
    QTest::newRow("plus passed on") << 1 << "+" << "abc" << "Function2 +'abc'" << "";
    QTest::newRow("typed operator passed on") << 0 << "<>" << "x" << "Function1 <>'x'" << "";
    QTest::newRow("quote kept as typed") << 0 << "=" << "it's" << "Function1 ='it's'" << "";
    QTest::newRow("blanks kept") << 0 << "=" << " a b " << "Function1 =' a b '" << "";
    QTest::newRow("no option: empty, silent") << -1 << "=" << "abc" << "" << "";
    QTest::newRow("no operator") << 0 << "" << "abc" << "" << noOperator;
    QTest::newRow("no operator before no keyword") << 0 << "" << "" << "" << noOperator;
    QTest::newRow("no keyword") << 2 << "=" << "" << "" << noKeyword;
    QTest::newRow("no keyword, no option") << -1 << "=" << "" << "" << noKeyword;
}

void TestFindCriteria::build()
{
    QFETCH(int, option);
    QFETCH(QString, op);
    QFETCH(QString, keyword);
    QFETCH(QString, criteria);
    QFETCH(QString, message);
    const FindCriteria::Result result = FindCriteria::build(option, op, keyword);
    QCOMPARE(result.criteria, criteria);
    QCOMPARE(result.message, message);
}

void TestFindCriteria::operatorList()
{
    QCOMPARE(FindCriteria::operators(), (QStringList{"=", "+", ">", "<", ">=", "<=", "LIKE"}));
}

void TestFindCriteria::engineJudgesWhatTheUserTyped_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("error"); // 0: accepted
    for (const QString &op : FindCriteria::operators())
        QTest::addRow("%s", qPrintable(op)) << op << "abc" << (op == QLatin1String("+") ? 3077 : 0);
    QTest::newRow("quote in keyword") << "=" << "it's" << 3077;
    QTest::newRow("LIKE wildcards") << "LIKE" << FindCriteria::likeKeyword << 0;
}

void TestFindCriteria::engineJudgesWhatTheUserTyped()
{
    QFETCH(QString, op);
    QFETCH(QString, keyword);
    QFETCH(int, error);
    const QString criteria = FindCriteria::build(FindCriteria::CodeOption, op, keyword).criteria;
    try {
        Criteria::parse(criteria, SnippetDatabase::fieldNames());
        QCOMPARE(0, error);
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), error);
        QVERIFY(!e.description().isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestFindCriteria)
#include "test_findcriteria.moc"
