// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtimeerror.h"
#include "core/settings/valueconversion.h"

#include <QLocale>
#include <QTest>

using namespace ValueConversion;

class TestValueConversion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boolean_data();
    void boolean();
    void integer16_data();
    void integer16();
    void dateSurvivesEveryLocale_data();
    void dateSurvivesEveryLocale();
    void olderDateTexts_data();
    void olderDateTexts();
};

void TestValueConversion::boolean_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 type mismatch
    QTest::newRow("True") << "True" << 1;
    QTest::newRow("false lower case") << "false" << 0;
    QTest::newRow("padded") << " TRUE " << 1;
    QTest::newRow("-1") << "-1" << 1;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("garbage") << "yes please" << -1;
}

void TestValueConversion::boolean()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    if (expected < 0) {
        try {
            toBoolean(text);
            QFAIL("no error");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), 13);
            QCOMPARE(e.description(), QStringLiteral("Type mismatch"));
        }
    } else {
        QCOMPARE(toBoolean(text), expected == 1);
        QCOMPARE(toBoolean(fromBoolean(expected == 1)), expected == 1);
    }
}

void TestValueConversion::integer16_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error");
    QTest::newRow("1") << "1" << 1 << 0;
    QTest::newRow("half to even down") << "2.5" << 2 << 0;
    QTest::newRow("half to even up") << "3.5" << 4 << 0;
    QTest::newRow("max") << "32767" << 32767 << 0;
    QTest::newRow("overflow") << "32768" << 0 << 6;
    QTest::newRow("empty") << "" << 0 << 13;
    QTest::newRow("junk") << "1x" << 0 << 13;
}

void TestValueConversion::integer16()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(int, error);
    try {
        const int value = toInteger16(text);
        QCOMPARE(error, 0);
        QCOMPARE(value, expected);
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), error);
    }
}

void TestValueConversion::dateSurvivesEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"en_US", "de_DE", "en_GB", "ja_JP", "ar_EG", "fa_IR", "hu_HU", "C"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestValueConversion::dateSurvivesEveryLocale()
{
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QDate today(2026, 12, 12);
    for (const QDate date : {QDate(2026, 1, 31), QDate(1999, 7, 4), QDate(2031, 11, 2)}) {
        const auto back = toDate(fromDate(date), today);
        QVERIFY(back.has_value());
        QCOMPARE(*back, date);
    }
    QLocale::setDefault(before);
}

void TestValueConversion::olderDateTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("mm/dd/yyyy") << "07/04/1999" << QDate(1999, 7, 4);
    QTest::newRow("two-digit year near today") << "1/5/26" << QDate(2026, 1, 5);
    QTest::newRow("two-digit year of the last century") << "7/4/99" << QDate(1999, 7, 4);
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("garbage") << "the day after" << QDate();
}

void TestValueConversion::olderDateTexts()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto date = toDate(text, QDate(2026, 12, 12));
    QLocale::setDefault(before);
    QCOMPARE(date.value_or(QDate()), expected);
}

QTEST_GUILESS_MAIN(TestValueConversion)
#include "test_valueconversion.moc"
