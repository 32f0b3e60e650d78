// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/captionmatcher.h"

#include <QTest>

class TestCaptionMatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matches_data();
    void matches();
};

void TestCaptionMatcher::matches_data()
{
    QTest::addColumn<QStringList>("captions"); // listed topmost first; window ids are 1, 2, ...
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    const QString vb = QStringLiteral("Project1 - Microsoft Visual Basic [Design]");
    QTest::newRow("VB design window by its end") << QStringList{QStringLiteral("Terminal"), vb}
                                                 << "Microsoft Visual Basic [Design]" << 2;
    QTest::newRow("VB in run mode does not match")
        << QStringList{QStringLiteral("Project1 - Microsoft Visual Basic [run]")} << "Microsoft Visual Basic [Design]"
        << 0;
    QTest::newRow("exact beats starts-with and ends-with, whatever the order")
        << QStringList{QStringLiteral("notes - Editor"), QStringLiteral("Editor - notes"), QStringLiteral("EDITOR")}
        << "editor" << 3;
    QTest::newRow("starts-with beats ends-with")
        << QStringList{QStringLiteral("my editor"), QStringLiteral("Editor - notes")} << "EDITOR" << 2;
    QTest::newRow("ends-with when nothing else") << QStringList{QStringLiteral("Mail"), QStringLiteral("a - Editor")}
                                                 << "editor" << 2;
    QTest::newRow("within a rank the topmost") << QStringList{QStringLiteral("Editor 2"), QStringLiteral("Editor 1")}
                                               << "editor" << 1;
    QTest::newRow("a caption containing the text in the middle does not match")
        << QStringList{QStringLiteral("my editor here")} << "editor" << 0;
    QTest::newRow("case-insensitive beyond ASCII") << QStringList{QString::fromUtf8("ÄRGER")}
                                                   << QString::fromUtf8("ärger") << 1;
    QTest::newRow("empty text matches nothing") << QStringList{QStringLiteral("a")} << "" << 0;
    QTest::newRow("no windows") << QStringList{} << "a" << 0;
}

void TestCaptionMatcher::matches()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QList<CaptionMatcher::Window> windows;
    for (int i = 0; i < captions.size(); ++i)
        windows.append({WindowId(i + 1), captions[i]});
    QCOMPARE(CaptionMatcher::match(windows, text), WindowId(expected));
}

QTEST_GUILESS_MAIN(TestCaptionMatcher)
#include "test_captionmatcher.moc"
