// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// What a reader of the page sees of a run: the properties the page keeps.
struct Run
{
    QString text;
    QString family;
    qreal points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor foreground; // invalid: automatic
    QColor background; // invalid: none

    bool sameFormat(const Run &o) const
    {
        return family == o.family && points == o.points && bold == o.bold && italic == o.italic
            && underline == o.underline && strike == o.strike && foreground == o.foreground
            && background == o.background;
    }
};

Run runOf(const QTextCharFormat &f, const QTextDocument &doc)
{
    Run r;
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    r.family = families.isEmpty() ? doc.defaultFont().family() : families.first();
    r.points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : doc.defaultFont().pointSizeF();
    r.bold = f.fontWeight() >= QFont::DemiBold;
    r.italic = f.fontItalic();
    r.underline = f.fontUnderline();
    r.strike = f.fontStrikeOut();
    if (f.foreground().style() != Qt::NoBrush)
        r.foreground = f.foreground().color();
    if (f.background().style() != Qt::NoBrush)
        r.background = f.background().color();
    return r;
}

// Runs of one block, neighbours with equal properties merged (two documents may split
// fragments differently when they differ only in properties nobody sees).
QList<Run> runsOf(const QTextBlock &block, const QTextDocument &doc)
{
    QList<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        Run r = runOf(it.fragment().charFormat(), doc);
        r.text = it.fragment().text();
        if (!runs.isEmpty() && runs.last().sameFormat(r))
            runs.last().text += r.text;
        else
            runs.append(r);
    }
    if (runs.isEmpty())
        runs.append(runOf(block.charFormat(), doc)); // an empty line keeps its font
    return runs;
}

QString describe(const Run &r)
{
    return QStringLiteral("\"%1\" %2 %3pt b%4 i%5 u%6 s%7 fg%8 bg%9")
        .arg(r.text, r.family)
        .arg(r.points)
        .arg(r.bold)
        .arg(r.italic)
        .arg(r.underline)
        .arg(r.strike)
        .arg(r.foreground.isValid() ? r.foreground.name() : QStringLiteral("-"),
             r.background.isValid() ? r.background.name() : QStringLiteral("-"));
}

void compareDocuments(const QTextDocument &expected, const QTextDocument &actual)
{
    QCOMPARE(actual.blockCount(), expected.blockCount());
    QTextBlock e = expected.begin();
    QTextBlock a = actual.begin();
    for (; e.isValid(); e = e.next(), a = a.next()) {
        const QTextBlockFormat ef = e.blockFormat();
        const QTextBlockFormat af = a.blockFormat();
        const Qt::Alignment eAlign = ef.alignment() & Qt::AlignHorizontal_Mask;
        QCOMPARE(af.alignment() & Qt::AlignHorizontal_Mask, eAlign ? eAlign : Qt::AlignLeft);
        QCOMPARE(af.leftMargin(), ef.leftMargin());
        QCOMPARE(af.rightMargin(), ef.rightMargin());
        QCOMPARE(af.textIndent(), ef.textIndent());
        QCOMPARE(af.topMargin(), ef.topMargin());
        QCOMPARE(af.bottomMargin(), ef.bottomMargin());

        const QList<Run> er = runsOf(e, expected);
        const QList<Run> ar = runsOf(a, actual);
        QStringList ed, ad;
        for (const Run &r : er)
            ed << describe(r);
        for (const Run &r : ar)
            ad << describe(r);
        QCOMPARE(ad, ed);
    }
}

QTextCharFormat charFormat(const QString &family, qreal points, bool bold = false, bool italic = false,
                           bool underline = false, bool strike = false, QColor fg = {}, QColor bg = {})
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    f.setFontStrikeOut(strike);
    if (fg.isValid())
        f.setForeground(fg);
    if (bg.isValid())
        f.setBackground(bg);
    return f;
}

QTextBlockFormat blockFormat(Qt::Alignment align, qreal left, qreal first, qreal right, qreal top = 0,
                             qreal bottom = 0)
{
    QTextBlockFormat b;
    b.setAlignment(align);
    b.setLeftMargin(left);
    b.setTextIndent(first);
    b.setRightMargin(right);
    b.setTopMargin(top);
    b.setBottomMargin(bottom);
    return b;
}

} // namespace

class TestRtfWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formattingRoundTrip();
    void textRoundTrip_data();
    void textRoundTrip();
    void encoding_data();
    void encoding();
    void header();
    void rewriteIsStable();
};

void TestRtfWriter::formattingRoundTrip()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.setBlockFormat(blockFormat(Qt::AlignLeft, 0, 0, 0));
    c.insertText(QStringLiteral("Plain "), charFormat(QStringLiteral("Arial"), 10));
    c.insertText(QStringLiteral("bold "), charFormat(QStringLiteral("Arial"), 10, true));
    c.insertText(QStringLiteral("italic "), charFormat(QStringLiteral("Arial"), 10, false, true));
    c.insertText(QStringLiteral("under "), charFormat(QStringLiteral("Arial"), 10, false, false, true));
    c.insertText(QStringLiteral("strike "), charFormat(QStringLiteral("Arial"), 10, false, false, false, true));
    c.insertText(QStringLiteral("all"), charFormat(QStringLiteral("Arial"), 10, true, true, true, true));

    c.insertBlock(blockFormat(Qt::AlignHCenter, 48, -24, 24, 8, 16));
    c.insertText(QStringLiteral("Courier 8.5 red "),
                 charFormat(QStringLiteral("Courier New"), 8.5, false, false, false, false, QColor(255, 0, 0)));
    c.insertText(QStringLiteral("on yellow "),
                 charFormat(QStringLiteral("Courier New"), 8.5, false, false, false, false, QColor(255, 0, 0),
                            QColor(255, 255, 0)));
    c.insertText(QStringLiteral("Times 24"), charFormat(QStringLiteral("Times New Roman"), 24));

    c.insertBlock(blockFormat(Qt::AlignRight, 10.0 / 3, 1, 0)); // 50 and 15 twips
    c.insertText(u("Ünïcødé € Привет 日本 😀"), charFormat(QStringLiteral("DejaVu Sans"), 72, true, false, false,
                                                              false, QColor(0, 0, 128), QColor(0, 255, 0)));
    c.insertBlock(blockFormat(Qt::AlignJustify, 96, 0, 96));
    c.insertText(QStringLiteral("same colour as fg and bg"),
                 charFormat(QStringLiteral("Arial"), 11, false, false, false, false, QColor(0, 0, 128),
                            QColor(0, 0, 128)));
    // An empty line in a big font, then the final paragraph in a font name with a space
    // and non-ASCII letters.
    c.insertBlock(blockFormat(Qt::AlignLeft, 0, 0, 0), charFormat(QStringLiteral("Arial"), 20, true));
    c.insertBlock(blockFormat(Qt::AlignLeft, 0, 0, 0));
    c.insertText(QStringLiteral("last"), charFormat(u("Ärial Ünicode"), 9.5, false, true));

    QTextDocument back;
    const RtfReadResult result = RtfReader::read(RtfWriter::write(doc), back);
    QVERIFY2(result.ok, qPrintable(result.errorString));
    compareDocuments(doc, back);
}

void TestRtfWriter::textRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("rtf specials") << QStringLiteral("a\\b{c}d \\par {\\rtf1}");
    QTest::newRow("tabs and line breaks")
        << QStringLiteral("\tx\t\ty") + QChar(QChar::LineSeparator) + QStringLiteral("z") + QChar(QChar::LineSeparator);
    QTest::newRow("cp1252 range") << u("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ¡¢£¤¥¦§¨©ª«¬­®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ");
    QTest::newRow("cp1252 holes") << u("\u0081\u008d\u008f\u0090\u009d");
    QTest::newRow("outside cp1252") << u("Ωπ Привет ąčęš 中文 ﬁ \uf0b7 \uffff");
    QTest::newRow("surrogate pairs") << u("😀𝄞");
    QTest::newRow("fallback-like text after unicode") << u("Ω?5 Ω\\'41 Ω1");
    QTest::newRow("control characters") << u("a\u0001b\u001fc\u007f");
    QTest::newRow("leading and double blanks") << QStringLiteral("  two  blanks  ");
    QTest::newRow("paragraphs with empty ones") << QStringLiteral("\n\na\n\nb\n");
    QTest::newRow("digits after formatting") << QStringLiteral("123 -456");
    QTest::newRow("empty") << QString();
}

void TestRtfWriter::textRoundTrip()
{
    QFETCH(QString, text);
    QTextDocument doc;
    doc.setPlainText(text);
    QTextDocument back;
    const QByteArray rtf = RtfWriter::write(doc);
    QVERIFY(RtfReader::read(rtf, back).ok);
    QCOMPARE(back.toRawText(), doc.toRawText());
    QCOMPARE(RtfReader::toPlainText(rtf), doc.toPlainText());
}

void TestRtfWriter::encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ascii") << QStringLiteral("abc") << QByteArray(" abc\\par");
    QTest::newRow("braces and backslash") << QStringLiteral("{\\}") << QByteArray("\\{\\\\\\}");
    QTest::newRow("cp1252 as hex") << u("é€") << QByteArray("\\'e9\\'80");
    QTest::newRow("unicode with fallback") << u("П") << QByteArray("\\u1055?");
    QTest::newRow("high BMP as negative") << u("\uf0b7") << QByteArray("\\u-3913?");
    QTest::newRow("surrogates as two") << u("😀") << QByteArray("\\u-10179?\\u-8704?");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\\tab b");
    QTest::newRow("line separator") << QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b")
                                    << QByteArray("a\\line b");
}

void TestRtfWriter::encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QTextDocument doc;
    doc.setPlainText(text);
    const QByteArray rtf = RtfWriter::write(doc);
    QVERIFY2(rtf.contains(expected), rtf.constData());
    // Nothing outside 7-bit ASCII ever reaches the file.
    for (const char ch : rtf)
        QVERIFY(uchar(ch) < 0x80);
}

void TestRtfWriter::header()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("x"), charFormat(QStringLiteral("Arial"), 10, false, false, false, false,
                                                 QColor(1, 2, 3), QColor(4, 5, 6)));
    const QByteArray rtf = RtfWriter::write(doc);
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 "));
    QVERIFY(rtf.contains("\\fnil\\fcharset0 Arial;}"));
    QVERIFY(rtf.contains("{\\colortbl ;\\red1\\green2\\blue3;\\red4\\green5\\blue6;}"));
    QVERIFY(rtf.contains("\\viewkind4\\uc1"));
    QVERIFY(rtf.contains("\\fs20"));
    QVERIFY(rtf.contains("\\cf1"));
    QVERIFY(rtf.contains("\\highlight2"));
    QVERIFY(rtf.trimmed().endsWith("\\par\r\n}"));
}

void TestRtfWriter::rewriteIsStable()
{
    // Reading and writing again gives the same bytes: saving an unchanged page never
    // changes its file.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                           "{\\f1\\fnil\\fcharset204 Arial CYR;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                           "\\viewkind4\\uc1\\pard\\li720\\fi-360\\qc\\f0\\fs20 Caf\\'e9 \\b\\cf1 bold\\b0\\cf0  "
                           "\\f1\\'cf\\'f0\\'e8\\f0\\tab x\\line y\\par\\pard\\par last\\par}";
    QTextDocument first;
    QVERIFY(RtfReader::read(rtf, first).ok);
    const QByteArray once = RtfWriter::write(first);
    QTextDocument second;
    QVERIFY(RtfReader::read(once, second).ok);
    QCOMPARE(RtfWriter::write(second), once);
    compareDocuments(first, second);
}

QTEST_MAIN(TestRtfWriter)
#include "test_rtfwriter.moc"
