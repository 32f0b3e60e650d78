// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/searchexcerpt.h"
#include "core/database/searchquery.h"

#include <QTest>

class TestSearchExcerpt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void queryIsPlainFoldedText_data();
    void queryIsPlainFoldedText();
    void excerpts_data();
    void excerpts();
};

void TestSearchExcerpt::queryIsPlainFoldedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("needle");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("spaces only") << "   " << "";
    QTest::newRow("trimmed, inner spaces kept") << "  On  Error " << "on  error";
    QTest::newRow("line breaks and tabs") << "a\tb\r\nc" << "a b  c";
    QTest::newRow("accents and case") << QStringLiteral("Crème BRÛLÉE") << "creme brulee";
    QTest::newRow("syntax stays text") << "\"x\" AND * % _ NEAR(" << "\"x\" and * % _ near(";
}

void TestSearchExcerpt::queryIsPlainFoldedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, needle);
    const SearchQuery query(typed);
    QCOMPARE(query.needle(), needle);
    QCOMPARE(query.isEmpty(), needle.isEmpty());
    QCOMPARE(query.typed(), typed);
}

void TestSearchExcerpt::excerpts_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("match"); // the marked part of text
    QTest::addColumn<int>("field");
    const QString code =
        QStringLiteral("Private Sub DoWork()\r\n    On Error GoTo DoWork_Error\r\n\r\n    ' work here\r\n");
    const QStringList record = {"Error trap", "Visual Basic", "", "", "", code};
    QTest::newRow("first field first") << record << "error" << "Error trap" << "Error" << 0;
    QTest::newRow("the line of the match") << record << "goto" << "On Error GoTo DoWork_Error" << "GoTo" << 5;
    QTest::newRow("accented source") << QStringList{"Crème brûlée", "", "", "", "", ""} << "brulee"
                                     << QStringLiteral("Crème brûlée") << QStringLiteral("brûlée") << 0;
    QTest::newRow("combining marks stay with their letter")
        << QStringList{QStringLiteral("cafe\u0301 noir"), "", "", "", "", ""} << "cafe"
        << QStringLiteral("cafe\u0301 noir") << QStringLiteral("cafe\u0301") << 0;
    QTest::newRow("half of a sharp s") << QStringList{QStringLiteral("Maßband"), "", "", "", "", ""} << "mas"
                                       << QStringLiteral("Maßband") << QStringLiteral("Maß") << 0;
    QTest::newRow("long line cut around the match")
        << QStringList{"", "", "", "", "", QString(200, QLatin1Char('x')) + "needle" + QString(200, QLatin1Char('y'))}
        << "needle"
        << QStringLiteral("…") + QString(24, QLatin1Char('x')) + "needle" + QString(50, QLatin1Char('y'))
               + QStringLiteral("…")
        << "needle" << 5;
    QTest::newRow("tabs shown as spaces") << QStringList{"", "", "", "", "", "\tint\tvalue;"} << "value"
                                          << "int value;" << "value" << 5;
    QTest::newRow("no query: the code's first line") << record << "" << "Private Sub DoWork()" << "" << -1;
    QTest::newRow("no query, no code: the first field")
        << QStringList{"Title", "", "", "", "", "  \r\n "} << "" << "Title" << "" << -1;
    QTest::newRow("not found") << record << "nowhere" << "Private Sub DoWork()" << "" << -1;
}

void TestSearchExcerpt::excerpts()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, match);
    QFETCH(int, field);
    const SearchExcerpt excerpt = SearchExcerpt::make(fields, SearchQuery(typed));
    QCOMPARE(excerpt.text, text);
    QCOMPARE(excerpt.text.mid(excerpt.matchStart, excerpt.matchLength), match);
    QCOMPARE(excerpt.field, field);
}

QTEST_GUILESS_MAIN(TestSearchExcerpt)
#include "test_searchexcerpt.moc"
