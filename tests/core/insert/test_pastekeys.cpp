// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/pastekeys.h"

#include <QTest>

class TestPasteKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shownAndStored_data();
    void shownAndStored();
    void problems_data();
    void problems();
};

void TestPasteKeys::shownAndStored_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Ctrl+V") << "Ctrl+V" << "^v";
    QTest::newRow("terminals") << "Ctrl+Shift+V (terminals)" << "^+v";
    QTest::newRow("Shift+Insert") << "Shift+Insert" << "+{INSERT}";
    QTest::newRow("the user's own") << "%EP" << "%EP";
}

void TestPasteKeys::shownAndStored()
{
    QFETCH(QString, shown);
    QFETCH(QString, keys);
    QCOMPARE(PasteKeys::keysFor(shown), keys);
    QCOMPARE(PasteKeys::labelFor(keys), shown);
    QCOMPARE(PasteKeys::keysFor(" " + shown.toLower() + " "), shown == keys ? keys.toLower() : keys);
}

void TestPasteKeys::problems_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("problem"); // a part of it; empty: none
    QTest::newRow("fine") << "^+v" << "";
    QTest::newRow("empty") << " " << "No paste keys were given.";
    QTest::newRow("unclosed group") << "^(v" << "\"^(v\" is not valid";
    QTest::newRow("unknown key name") << "{PASTE}" << "{PASTE} is not a known key name";
    QTest::newRow("no key at all") << "{v 0}" << "press no key";
}

void TestPasteKeys::problems()
{
    QFETCH(QString, keys);
    QFETCH(QString, problem);
    const QString found = PasteKeys::problemWith(keys);
    if (problem.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(problem), qPrintable(found));
}

QTEST_GUILESS_MAIN(TestPasteKeys)
#include "test_pastekeys.moc"
