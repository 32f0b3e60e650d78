// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/criteria.h"
#include "platform/database/databaseerrors.h"
#include "platform/database/likepattern.h"
#include "platform/runtimeerror.h"

#include <QTest>

namespace {

const QStringList fields{QStringLiteral("Function1"), QStringLiteral("Function2"), QStringLiteral("ProgramCode")};

// "<null>" stands for a Null field.
std::optional<QString> field(const QString &text)
{
    if (text == QLatin1String("<null>"))
        return std::nullopt;
    return text;
}

} // namespace

class TestCriteria : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matches_data();
    void matches();
    void likePatterns_data();
    void likePatterns();
    void rejects_data();
    void rejects();
    void reportsFieldsItReads();
};

void TestCriteria::matches_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("function1");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("expected");

    // Comparison operators; text compares without regard to case, as in Jet.
    QTest::newRow("= same") << "Function1 = 'abc'" << "abc" << "" << true;
    QTest::newRow("= other case") << "Function1 = 'ABC'" << "abc" << "" << true;
    QTest::newRow("= differs") << "Function1 = 'abd'" << "abc" << "" << false;
    QTest::newRow("= is not a prefix test") << "Function1 = 'ab'" << "abc" << "" << false;
    QTest::newRow("= non-ASCII case") << "Function1 = 'ÄRGER'" << "ärger" << "" << true;
    QTest::newRow("100 levels of parentheses")
        << QString(100, u'(') + "Function1 = 'abc'" + QString(100, u')') << "abc" << "" << true;
    QTest::newRow("<>") << "Function1 <> 'abc'" << "abd" << "" << true;
    QTest::newRow("<> same in other case") << "Function1 <> 'ABC'" << "abc" << "" << false;
    QTest::newRow("<") << "Function1 < 'b'" << "Apple" << "" << true;
    QTest::newRow("< ignores case") << "Function1 < 'apple'" << "BANANA" << "" << false;
    QTest::newRow(">") << "Function1 > 'apple'" << "Banana" << "" << true;
    QTest::newRow("<= equal") << "Function1 <= 'ABC'" << "abc" << "" << true;
    QTest::newRow(">= equal") << "Function1 >= 'ABC'" << "abc" << "" << true;
    QTest::newRow(">= less") << "Function1 >= 'b'" << "a" << "" << false;

    // Spelling the find panel produces and other accepted forms.
    QTest::newRow("no blank before literal") << "Function1 ='abc'" << "abc" << "" << true;
    QTest::newRow("no blanks at all") << "Function1='abc'" << "abc" << "" << true;
    QTest::newRow("LIKE glued to literal") << "ProgramCode LIKE'*Sub*'" << "" << "Private Sub Foo()" << true;
    QTest::newRow("lower-case like") << "ProgramCode like '*sub*'" << "" << "End SUB" << true;
    QTest::newRow("bracketed field") << "[Function1] = 'abc'" << "abc" << "" << true;
    QTest::newRow("field name any case") << "FUNCTION1 = 'abc'" << "abc" << "" << true;
    QTest::newRow("doubled quote") << "Function1 = 'it''s'" << "it's" << "" << true;
    QTest::newRow("double-quoted literal") << "Function1 = \"say \"\"hi\"\"\"" << "say \"hi\"" << "" << true;
    QTest::newRow("empty literal") << "Function1 = ''" << "" << "" << true;
    QTest::newRow("literal with SQL inside") << "Function1 = 'x''; DROP TABLE Code; --'"
                                             << "x'; DROP TABLE Code; --" << "" << true;

    // LIKE and NOT LIKE.
    QTest::newRow("LIKE whole text") << "Function1 LIKE 'abc'" << "ABC" << "" << true;
    QTest::newRow("LIKE anchored") << "Function1 LIKE 'ab'" << "abc" << "" << false;
    QTest::newRow("LIKE ** matches all") << "Function1 LIKE '**'" << "anything" << "" << true;
    QTest::newRow("LIKE ** matches empty") << "Function1 LIKE '**'" << "" << "" << true;
    QTest::newRow("NOT LIKE") << "Function1 NOT LIKE 'a*'" << "bcd" << "" << true;
    QTest::newRow("NOT LIKE matching") << "Function1 not like 'B*'" << "bcd" << "" << false;

    // Null fields satisfy no comparison, also not a negated one.
    QTest::newRow("Null =") << "Function1 = ''" << "<null>" << "" << false;
    QTest::newRow("Null <>") << "Function1 <> 'a'" << "<null>" << "" << false;
    QTest::newRow("Null LIKE *") << "Function1 LIKE '*'" << "<null>" << "" << false;
    QTest::newRow("Null NOT LIKE") << "Function1 NOT LIKE 'a'" << "<null>" << "" << false;
    QTest::newRow("NOT over Null") << "NOT Function1 = 'a'" << "<null>" << "" << false;
    QTest::newRow("IS NULL") << "Function1 IS NULL" << "<null>" << "" << true;
    QTest::newRow("IS NOT NULL") << "Function1 Is Not Null" << "<null>" << "" << false;

    // Several conditions (the keyword box invites "multiple find strings").
    QTest::newRow("AND both") << "Function1 = 'a' AND ProgramCode LIKE '*x*'" << "A" << "xyz" << true;
    QTest::newRow("AND one") << "Function1 = 'a' and ProgramCode LIKE '*q*'" << "A" << "xyz" << false;
    QTest::newRow("OR one") << "Function1 = 'b' OR ProgramCode LIKE '*x*'" << "A" << "xyz" << true;
    QTest::newRow("AND before OR") << "Function1 = 'b' AND Function1 = 'b' OR Function1 = 'a'" << "a" << "" << true;
    QTest::newRow("parentheses") << "Function1 = 'b' AND (Function1 = 'b' OR Function1 = 'a')" << "a" << "" << false;
    QTest::newRow("NOT") << "NOT (Function1 = 'b')" << "a" << "" << true;
    QTest::newRow("OR with Null side") << "Function2 = 'x' OR Function1 = 'a'" << "a" << "" << true;
}

void TestCriteria::matches()
{
    QFETCH(QString, criteria);
    QFETCH(QString, function1);
    QFETCH(QString, code);
    QFETCH(bool, expected);
    const Criteria parsed = Criteria::parse(criteria, fields);
    const Criteria::Values values{field(function1), std::nullopt, field(code)};
    QCOMPARE(parsed.matches(values), expected);
}

void TestCriteria::likePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("* any run") << "a*z" << "abcz" << true;
    QTest::newRow("* empty run") << "a*z" << "az" << true;
    QTest::newRow("* must end") << "a*z" << "azb" << false;
    QTest::newRow("several stars backtrack") << "*ab*ab*" << "xabyyabz" << true;
    QTest::newRow("several stars fail") << "*ab*ab*" << "xabyyaz" << false;
    QTest::newRow("*text* ignores case") << "*SUB*" << "private sub x" << true;
    QTest::newRow("*text* absent") << "*Function*" << "private sub x" << false;
    QTest::newRow("? one char") << "a?c" << "abc" << true;
    QTest::newRow("? not zero chars") << "a?c" << "ac" << false;
    QTest::newRow("# digit") << "v#" << "v7" << true;
    QTest::newRow("# not a letter") << "v#" << "vx" << false;
    QTest::newRow("set") << "[abc]x" << "Bx" << true;
    QTest::newRow("set miss") << "[abc]x" << "dx" << false;
    QTest::newRow("range") << "[a-f]1" << "E1" << true;
    QTest::newRow("range miss") << "[a-f]1" << "g1" << false;
    QTest::newRow("negated set") << "[!abc]x" << "dx" << true;
    QTest::newRow("negated set miss") << "[!abc]x" << "Ax" << false;
    QTest::newRow("hyphen last is literal") << "[a-]" << "-" << true;
    QTest::newRow("bracketed star is literal") << "a[*]" << "a*" << true;
    QTest::newRow("bracketed star not wildcard") << "a[*]" << "ab" << false;
    QTest::newRow("bracketed ? and #") << "[?][#]" << "?#" << true;
    QTest::newRow("[[] is a bracket") << "[[]x" << "[x" << true;
    QTest::newRow("[] is nothing") << "a[]b" << "ab" << true;
    QTest::newRow("] alone is literal") << "a]" << "a]" << true;
    QTest::newRow("empty pattern") << "" << "" << true;
    QTest::newRow("empty pattern non-empty text") << "" << "a" << false;
}

void TestCriteria::likePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QString why;
    const auto compiled = LikePattern::compile(pattern, &why);
    QVERIFY2(compiled, qPrintable(why));
    QCOMPARE(compiled->matches(text), expected);
}

void TestCriteria::rejects_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("says");

    QTest::newRow("empty") << "" << DatabaseError::CriteriaSyntax << "is empty";
    QTest::newRow("blank") << "   " << DatabaseError::CriteriaSyntax << "is empty";
    QTest::newRow("plus operator") << "Function2 +'abc'" << DatabaseError::CriteriaSyntax
                                   << "\"+\" after 'Function2' is not a comparison operator";
    QTest::newRow("no operator") << "Function1" << DatabaseError::CriteriaSyntax << "not followed by an operator";
    QTest::newRow("no literal") << "Function1 =" << DatabaseError::CriteriaSyntax
                                << "expected a quoted text after '=', found the end";
    QTest::newRow("unquoted word") << "Function1 = abc" << DatabaseError::FieldNotInCriteria << "'abc'";
    QTest::newRow("number") << "Function1 = 5" << DatabaseError::CriteriaTypeMismatch << "must be quoted";
    QTest::newRow("quote in keyword") << "Function1 ='it's'" << DatabaseError::CriteriaSyntax
                                      << "unexpected \"s'\" after the end";
    QTest::newRow("unclosed literal") << "Function1 = 'abc" << DatabaseError::CriteriaSyntax
                                      << "has no closing single quote";
    QTest::newRow("unknown field") << "Functon1 = 'a'" << DatabaseError::FieldNotInCriteria
                                   << "does not recognize 'Functon1' as a valid field name";
    QTest::newRow("unknown bracketed field") << "[Code] = 'a'" << DatabaseError::FieldNotInCriteria << "'Code'";
    QTest::newRow("missing field") << "= 'a'" << DatabaseError::CriteriaSyntax << "expected a field name";
    QTest::newRow("statement after") << "Function1 = 'x'; DROP TABLE Code; --'" << DatabaseError::CriteriaSyntax
                                     << "unexpected \"; DROP TABLE Code; --'\"";
    QTest::newRow("trailing word") << "Function1 = 'x' junk" << DatabaseError::CriteriaSyntax << "\"junk\"";
    QTest::newRow("dangling AND") << "Function1 = 'x' AND" << DatabaseError::CriteriaSyntax << "expected a field name";
    QTest::newRow("open parenthesis") << "(Function1 = 'x'" << DatabaseError::CriteriaSyntax << "is not closed";
    QTest::newRow("close parenthesis") << "Function1 = 'x')" << DatabaseError::CriteriaSyntax << "no matching '('";
    QTest::newRow("NOT without LIKE") << "Function1 NOT 'x'" << DatabaseError::CriteriaSyntax
                                      << "expected LIKE after NOT";
    QTest::newRow("bad bracket pattern") << "Function1 LIKE 'a[bc'" << DatabaseError::CriteriaSyntax
                                         << "invalid LIKE pattern 'a[bc'";
    QTest::newRow("descending range") << "Function1 LIKE '[z-a]'" << DatabaseError::CriteriaSyntax
                                      << "descending order";
    QTest::newRow("field against field") << "Function1 = Function2" << DatabaseError::CriteriaSyntax
                                         << "only be compared with a quoted text";
    // Nesting and length are bounded: the parser and the evaluation recurse.
    QTest::newRow("15 000 open parentheses") << QString(15000, u'(') + "Function1 = 'x'" << DatabaseError::CriteriaSyntax
                                             << "more than 100 levels deep";
    QString nots;
    for (int i = 0; i < 20000; ++i)
        nots += "NOT ";
    QTest::newRow("20 000 NOTs") << nots + "Function1 = 'x'" << DatabaseError::CriteriaSyntax
                                 << "more than 100 levels deep";
    QString conditions = "Function1 = 'x'";
    for (int i = 0; i < 5000; ++i)
        conditions += " AND Function1 = 'x'";
    QTest::newRow("5 000 conditions") << conditions << DatabaseError::CriteriaSyntax << "more than 1000 conditions";
    QTest::newRow("double equals") << "Function1 == 'a'" << DatabaseError::CriteriaSyntax
                                   << "expected a quoted text after '='";
}

void TestCriteria::rejects()
{
    QFETCH(QString, criteria);
    QFETCH(int, number);
    QFETCH(QString, says);
    try {
        Criteria::parse(criteria, fields);
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), number);
        QVERIFY2(error.description().contains(says), qPrintable(error.description()));
        if (!criteria.trimmed().isEmpty() && number != DatabaseError::CriteriaTypeMismatch)
            QVERIFY2(error.description().contains(criteria), "the description quotes the criteria");
    }
}

void TestCriteria::reportsFieldsItReads()
{
    const Criteria parsed = Criteria::parse(
        QStringLiteral("ProgramCode LIKE '*a*' OR Function1 = 'b' OR [programcode] = 'c'"), fields);
    QCOMPARE(parsed.fields(), (std::vector<int>{0, 2}));
}

QTEST_GUILESS_MAIN(TestCriteria)
#include "test_criteria.moc"
