// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/database/textfold.h"

#include <QTest>

class TestTextFold : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void folds_data();
    void folds();
    void utf8FoldsTheSame_data() { folds_data(); }
    void utf8FoldsTheSame();
    void originsPointAtTheSource();
};

void TestTextFold::folds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("ASCII") << "Private Sub DoWork()" << "private sub dowork()";
    QTest::newRow("accents") << QStringLiteral("Fusée À LA CRÈME, naïve") << "fusee a la creme, naive";
    QTest::newRow("combining mark") << QStringLiteral("cafe\u0301") << "cafe";
    QTest::newRow("sharp s") << QStringLiteral("Straße STRASSE ẞ") << "strasse strasse ss";
    QTest::newRow("letters with strokes")
        << QStringLiteral("Łódź Øre Đurđevac Æsir Œuvre") << "lodz ore durdevac aesir oeuvre";
    QTest::newRow("Turkish i") << QStringLiteral("İstanbul ılık") << "istanbul ilik";
    QTest::newRow("Greek") << QStringLiteral("ΣΊΣΥΦΟΣ σίσυφος")
                           << QStringLiteral("σισυφοσ σισυφοσ");
    QTest::newRow("Cyrillic") << QStringLiteral("Ёлка ЁЛКА") << QStringLiteral("елка елка");
    QTest::newRow("ligature and full width") << QStringLiteral("ﬁle ＦＩＬＥ") << "file file";
    QTest::newRow("no-break space") << QStringLiteral("a\u00a0b") << "a b";
    QTest::newRow("Hebrew points stay") << QStringLiteral("שָׁלוֹם") << QStringLiteral("שָׁלוֹם");
    QTest::newRow("CJK and emoji") << QStringLiteral("漢字 😀 Ω") << QStringLiteral("漢字 😀 ω");
    QTest::newRow("code") << "if (a % 2 == 0 && b_c != \"*\") {\r\n" << "if (a % 2 == 0 && b_c != \"*\") {\r\n";
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "A" << QString(QChar(0xD800)) + "a";
}

void TestTextFold::folds()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(TextFold::fold(text), folded);
    // Folding again changes nothing; parts fold as the whole does.
    QCOMPARE(TextFold::fold(folded), folded);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        if (cut > 0 && cut < text.size() && text.at(cut).isLowSurrogate())
            continue;
        QCOMPARE(TextFold::fold(text.left(cut)) + TextFold::fold(text.mid(cut)), folded);
    }
}

void TestTextFold::utf8FoldsTheSame()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    if (text.contains(QChar(0xD800)))
        QSKIP("UTF-8 has no lone surrogates");
    std::string out = "x";
    const QByteArray utf8 = text.toUtf8();
    TextFold::foldUtf8(utf8.constData(), utf8.size(), out);
    QCOMPARE(QString::fromStdString(out), "x" + folded);
}

void TestTextFold::originsPointAtTheSource()
{
    const QString text = QStringLiteral("Aß😀e\u0301Z");
    QList<qsizetype> origins;
    const QString folded = TextFold::fold(text, &origins);
    QCOMPARE(folded, QStringLiteral("ass😀ez"));
    // a, s s (both from ß), the emoji's two units, e, z (past the mark).
    QCOMPARE(origins, (QList<qsizetype>{0, 1, 1, 2, 2, 4, 6}));
}

QTEST_GUILESS_MAIN(TestTextFold)
#include "test_textfold.moc"
