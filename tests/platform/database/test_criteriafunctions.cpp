// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/criteriafunctions.h"
#include "platform/database/likepattern.h"

#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

// The SQL functions a find runs inside SQLite read UTF-8; they must order and
// match exactly as Qt's text comparison and the UTF-16 matcher do.
class TestCriteriaFunctions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void compareText_data();
    void compareText();
    void likeOnUtf8_data();
    void likeOnUtf8();
    void insideSqlite_data();
    void insideSqlite();
};

void TestCriteriaFunctions::compareText_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("order");

    QTest::newRow("equal") << QByteArray("abc") << QByteArray("abc") << 0;
    QTest::newRow("case") << QByteArray("ABC") << QByteArray("abc") << 0;
    QTest::newRow("less") << QByteArray("abc") << QByteArray("ABD") << -1;
    QTest::newRow("greater") << QByteArray("Banana") << QByteArray("apple") << 1;
    QTest::newRow("prefix is less") << QByteArray("ab") << QByteArray("ABC") << -1;
    QTest::newRow("empty") << QByteArray() << QByteArray() << 0;
    QTest::newRow("empty is less") << QByteArray() << QByteArray("a") << -1;
    // Case folding makes letters lower case: '_' lies between 'Z' and 'a'.
    QTest::newRow("underscore before a letter") << QByteArray("_") << QByteArray("A") << -1;
    QTest::newRow("bracket after upper case") << QByteArray("[") << QByteArray("z") << -1;
    QTest::newRow("umlaut case") << QByteArray("ÄRGER") << QByteArray("ärger") << 0;
    QTest::newRow("umlaut after z") << QByteArray("ärger") << QByteArray("zorn") << 1;
    QTest::newRow("sharp s is not ss") << QByteArray("straße") << QByteArray("STRASSE") << 1;
    QTest::newRow("kelvin sign is k") << QByteArray("\xE2\x84\xAA") << QByteArray("k") << 0;
    QTest::newRow("long s is s") << QByteArray("\xC5\xBF") << QByteArray("S") << 0;
    QTest::newRow("ASCII prefix then umlaut") << QByteArray("ab") << QByteArray("abä") << -1;
    QTest::newRow("byte order mark is dropped") << QByteArray("\xEF\xBB\xBF") << QByteArray() << 0;
    QTest::newRow("odd byte is U+FFFD") << QByteArray("\xFF") << QByteArray("\xEF\xBF\xBD") << 0;
    QTest::newRow("odd byte after ASCII") << QByteArray("a\xFF") << QByteArray("a") << 1;
    QTest::newRow("emoji") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x81") << -1;
}

void TestCriteriaFunctions::compareText()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, order);
    const int qt = sign(QString::compare(QString::fromUtf8(a), QString::fromUtf8(b), Qt::CaseInsensitive));
    QCOMPARE(qt, order);
    QCOMPARE(sign(CriteriaFunctions::compareText(a.constData(), int(a.size()), b.constData(), int(b.size()))), order);
    QCOMPARE(sign(CriteriaFunctions::compareText(b.constData(), int(b.size()), a.constData(), int(a.size()))), -order);
}

void TestCriteriaFunctions::likeOnUtf8_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected");

    const QByteArray filler(40, 'x');
    QTest::newRow("contains at the end of a long text") << "*abc*" << filler + "ABC" << true;
    QTest::newRow("contains across a 16-byte step") << "*abc*" << QByteArray(14, 'x') + "aBc" + filler << true;
    QTest::newRow("contains, text one short") << "*abcd*" << filler + "abc" << false;
    QTest::newRow("contains after non-ASCII") << "*sub*" << "äöü " + filler + "SUB" << true;
    QTest::newRow("contains a non-ASCII needle") << "*ärger*" << filler + "ÄRGER" + filler << true;
    QTest::newRow("contains punctuation") << "*(x)*" << filler + "f(X)" << true;
    QTest::newRow("near miss then match") << "*abc*" << filler + "ababc" << true;
    QTest::newRow("kelvin sign folds to k") << "*ok*" << QByteArray("o\xE2\x84\xAA") << true;
    QTest::newRow("long s folds to s") << "*sub*" << QByteArray("\xC5\xBFub") << true;
    QTest::newRow("? is one code point") << "a?b" << QByteArray("a\xF0\x9F\x98\x80" "b") << true;
    QTest::newRow("? is one two-byte character") << "?" << QByteArray("é") << true;
    QTest::newRow("set of umlauts") << "[äöü]x" << QByteArray("Öx") << true;
    QTest::newRow("odd byte is one character") << "a?b" << QByteArray("a\xFF" "b") << true;
    QTest::newRow("odd byte in a contains") << "*b*" << QByteArray("a\xFF" "b") << true;
    QTest::newRow("byte order mark dropped") << "abc" << QByteArray("\xEF\xBB\xBF" "abc") << true;
    QTest::newRow("cut-off character") << "a*" << QByteArray("a\xC3") << true;
    QTest::newRow("star backtracks over UTF-8") << "*é*é" << QByteArray("xéyéz") << false;
    QTest::newRow("star backtracks to the end") << "*é*é" << QByteArray("xéyé") << true;
    QTest::newRow("digit") << "v#.#" << QByteArray("V7.2") << true;
    QTest::newRow("embedded NUL") << "*b*" << QByteArray("a\0b", 3) << true;
}

void TestCriteriaFunctions::likeOnUtf8()
{
    QFETCH(QString, pattern);
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);
    QString why;
    const auto compiled = LikePattern::compile(pattern, &why);
    QVERIFY2(compiled, qPrintable(why));
    QCOMPARE(compiled->matches(QString::fromUtf8(text)), expected);
    QCOMPARE(compiled->matchesUtf8(text.constData(), text.size()), expected);
}

void TestCriteriaFunctions::insideSqlite_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("result"); // invalid: Null

    QTest::newRow("like") << "jet_like('Private Sub', '*SUB')" << QVariant(1);
    QTest::newRow("like no match") << "jet_like('Private Sub', 'Sub*')" << QVariant(0);
    QTest::newRow("percent is plain") << "jet_like('100%', '1%')" << QVariant(0);
    QTest::newRow("underscore is plain") << "jet_like('abc', 'a_c')" << QVariant(0);
    QTest::newRow("Null text") << "jet_like(NULL, '*')" << QVariant();
    QTest::newRow("number as text") << "jet_like(42, '4#')" << QVariant(1);
    QTest::newRow("real as text") << "jet_like(2.5, '2.5')" << QVariant(1);
    QTest::newRow("collation equal") << "'ÄRGER' = 'ärger' COLLATE jet_text" << QVariant(1);
    QTest::newRow("collation order") << "'_' < 'A' COLLATE jet_text" << QVariant(1);
    QTest::newRow("collation Null") << "NULL = 'a' COLLATE jet_text" << QVariant();
}

void TestCriteriaFunctions::insideSqlite()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, result);
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    CriteriaFunctions::install(db.getHandle());
    SQLite::Statement statement(db, "SELECT " + expression.toStdString());
    QVERIFY(statement.executeStep());
    if (!result.isValid())
        QVERIFY(statement.getColumn(0).isNull());
    else
        QCOMPARE(statement.getColumn(0).getInt(), result.toInt());
}

QTEST_GUILESS_MAIN(TestCriteriaFunctions)
#include "test_criteriafunctions.moc"
