// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfcontent.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <thread>

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// The format of the character at a position (the fragment that holds it).
QTextCharFormat formatAt(const QTextDocument &doc, int position)
{
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

int indexOf(const QTextDocument &doc, const QString &text)
{
    return int(doc.toPlainText().indexOf(text));
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void characterFormats();
    void groupScoping();
    void paragraphFormats();
    void colours_data();
    void colours();
    void malformed_data();
    void malformed();
    void parsedOnAnotherThread();
};

void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    const QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                            "{\\f1\\fnil\\fcharset204 Arial CYR;}{\\f2\\fnil\\fcharset161 Arial Greek;}"
                            "{\\f3\\fnil\\fcharset238 Arial CE;}{\\f4\\fnil\\fcharset162 Arial TUR;}"
                            "{\\f5\\fnil\\fcharset128 MS Gothic;}{\\f6\\fnil\\fcharset134 SimSun;}"
                            "{\\f7\\fnil\\fcharset136 MingLiU;}{\\f8\\fnil Plain;}}\\viewkind4\\uc1\\pard\\f0 ";
    auto row = [&](const char *name, const QByteArray &body, const QString &expected) {
        QTest::newRow(name) << QByteArray(head + body + "}") << expected;
    };

    // Code pages
    row("cp1252 escapes", "Gr\\'fc\\'DF \\'80 \\'93q\\'94 \\'85", u("Grüß € “q” …"));
    row("cp1252 holes map to C1", "a\\'81\\'8d\\'90b", u("a\u0081\u008d\u0090b"));
    row("raw 8-bit bytes", "caf\xe9", u("café"));
    row("fcharset 204 is cp1251", "\\f1\\'cf\\'f0\\'e8\\f0 x", u("Приx"));
    row("fcharset 161 is cp1253", "\\f2\\'e1\\'e2\\'e3", u("αβγ"));
    row("fcharset 238 is cp1250", "\\f3\\'9a\\'e8", u("šč"));
    row("fcharset 162 is cp1254", "\\f4\\'fd\\'fe\\'dd", u("ışİ"));
    row("fcharset 128 is Shift-JIS, trail byte as backslash", "\\f5\\'93\\'fa\\'83\\\\\\f0 !", u("日ソ!"));
    row("fcharset 134 is cp936", "\\f6\\'d6\\'d0\\'ce\\'c4", u("中文"));
    row("fcharset 136 is cp950", "\\f7\\'a4\\'a4\\'a4\\'e5", u("中文"));
    row("group restores the font's code page", "{\\f1\\'cf}\\'cf", u("ПÏ"));
    QTest::newRow("ansicpg for fonts without charset")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0 \\'cf\\'f0\\'e8}") << u("При");

    // Unicode
    row("u with fallback", "\\u8364?uro", u("€uro"));
    row("u negative", "\\u-3913?x", u("\uf0b7x"));
    row("u surrogate pair", "\\u-10179?\\u-8704?!", u("😀!"));
    row("uc2 skips two escapes", "\\uc2\\u8364\\'80\\'80x", u("€x"));
    row("uc0 skips nothing", "\\uc0\\u8364 x", u("€x"));
    row("fallback may be a control word", "\\u8364\\tab x", u("€x"));
    row("group end stops skipping", "{\\uc3\\u8364}ab", u("€ab"));
    row("uc is scoped to the group", "{\\uc2 a}\\u8364??", u("a€?"));

    // Escapes and symbols
    row("escaped specials", "a\\{b\\}c\\\\d", u("a{b}c\\d"));
    row("symbols", "\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
        u("—–•‘’“”"));
    row("non-breaking space reads as blank in plain text", "a\\~b", u("a b"));
    row("optional and non-breaking hyphen", "a\\-b\\_c", u("a\u00adb\u2011c"));
    row("line and tab", "a\\line b\\tab c", u("a\nb\tc"));
    row("literal tab", "a\tb", u("a\tb"));
    row("CR and LF in the source are not text", "a\r\nb\rc\nd", u("abcd"));
    row("escaped CR LF in text become blanks", "a\\'0d\\'0ab\\u8233?c", u("a  b c"));
    row("control word delimiter space is eaten", "\\b bold\\b0  two", u("bold two"));
    row("unknown control words are ignored", "a\\lang1031\\foo99 b\\xyz c", u("abc"));

    // Paragraphs
    row("paragraphs", "a\\par b\\par c", u("a\nb\nc"));
    row("final par is the document's end", "a\\par", u("a"));
    row("empty paragraph before the end stays", "a\\par\\par", u("a\n"));
    row("backslash newline is a paragraph", "a\\\nb", u("a\nb"));
    row("page and sect break paragraphs", "a\\page b\\sect c", u("a\nb\nc"));

    // Destinations that are not text
    row("ignorable unknown destination", "A{\\*\\unknown x {nested} y}B", u("AB"));
    row("info", "A{\\info{\\title T}{\\author W}}B", u("AB"));
    row("stylesheet", "A{\\stylesheet{\\s0 Normal;}{\\s1 heading;}}B", u("AB"));
    row("generator", "A{\\*\\generator Riched20 10.0;}B", u("AB"));
    row("pntext and listtable", "{\\pntext\\f0 1.\\tab}A{\\*\\listtable{\\list{\\listlevel x}}}B", u("AB"));
    row("pict with hex data", "A{\\pict\\wmetafile8\\picw10 0102ff\r\n0304}B", u("AB"));
    row("bin data with braces", "A{\\pict\\bin6 }}{\\{x}B", u("AB"));
    row("object with result picture", "A{\\object\\objemb{\\*\\objdata 0105}{\\result{\\pict 01}}}B", u("AB"));
    row("field keeps its result", "A{\\field{\\*\\fldinst{HYPERLINK \"http://x\"}}{\\fldrslt{\\ul link}}}B",
        u("AlinkB"));
    row("text after the root group is ignored", "a}b{c", u("a"));

    // Not RTF: loaded as plain text
    QTest::newRow("plain UTF-8") << QByteArray("plain\r\ntext \xc3\xa9\rend") << u("plain\ntext é\nend");
    QTest::newRow("plain cp1252") << QByteArray("caf\xe9 \x80") << u("café €");
    QTest::newRow("plain with BOM") << QByteArray("\xef\xbb\xbfhi") << u("hi");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestRtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);

    QTextDocument doc;
    const RtfReadResult result = RtfReader::read(rtf, doc);
    QVERIFY2(result.ok, qPrintable(result.errorString));
    QCOMPARE(result.isRtf, rtf.startsWith("{\\rtf"));
    QCOMPARE(doc.toPlainText(), expected);
    // The document-free reading gives the same text.
    QCOMPARE(RtfReader::toPlainText(rtf), expected);
}

void TestRtfReader::characterFormats()
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}"
        "\\pard\\f1\\fs28\\b\\i\\ul\\strike X\\b0\\i0\\ul0\\strike0 N\\ulnone\\fs21 H\\plain P}";
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, doc).ok);
    QCOMPARE(doc.toPlainText(), QStringLiteral("XNHP"));

    const QTextCharFormat x = formatAt(doc, 0);
    QCOMPARE(x.font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(x.fontPointSize(), 14.0);
    QCOMPARE(x.fontWeight(), int(QFont::Bold));
    QVERIFY(x.fontItalic());
    QVERIFY(x.fontUnderline());
    QVERIFY(x.fontStrikeOut());

    const QTextCharFormat n = formatAt(doc, 1);
    QCOMPARE(n.fontWeight(), int(QFont::Normal));
    QVERIFY(!n.fontItalic());
    QVERIFY(!n.fontUnderline());
    QVERIFY(!n.fontStrikeOut());
    QCOMPARE(formatAt(doc, 2).fontPointSize(), 10.5);

    // \plain: the default font (\deff0) at 12 points
    const QTextCharFormat p = formatAt(doc, 3);
    QCOMPARE(p.font().family(), QStringLiteral("Arial"));
    QCOMPARE(p.fontPointSize(), 12.0);
}

void TestRtfReader::groupScoping()
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard {\\b a{\\i b}c}d}";
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, doc).ok);
    QCOMPARE(doc.toPlainText(), QStringLiteral("abcd"));
    const struct { int pos; bool bold; bool italic; } expected[] = {
        {0, true, false}, {1, true, true}, {2, true, false}, {3, false, false}};
    for (const auto &e : expected) {
        const QTextCharFormat f = formatAt(doc, e.pos);
        QCOMPARE(f.fontWeight() >= QFont::DemiBold, e.bold);
        QCOMPARE(f.fontItalic(), e.italic);
    }
}

void TestRtfReader::paragraphFormats()
{
    // Paragraph properties apply to the paragraph their \par ends, \pard resets them,
    // and they are scoped by groups.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
                           "\\pard\\li720\\ri360\\fi-360\\sb120\\sa240\\qc first\\par "
                           "second\\qr\\par "
                           "\\pard third\\par "
                           "{\\qj\\li1440 fourth\\par }"
                           "fifth}";
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, doc).ok);
    QCOMPARE(doc.blockCount(), 5);

    const QTextBlockFormat first = doc.findBlockByNumber(0).blockFormat();
    QCOMPARE(first.leftMargin(), 48.0); // 720 twips at 15 twips per pixel
    QCOMPARE(first.rightMargin(), 24.0);
    QCOMPARE(first.textIndent(), -24.0);
    QCOMPARE(first.topMargin(), 8.0);
    QCOMPARE(first.bottomMargin(), 16.0);
    QCOMPARE(first.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    const QTextBlockFormat second = doc.findBlockByNumber(1).blockFormat();
    QCOMPARE(second.leftMargin(), 48.0);
    QCOMPARE(second.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    const QTextBlockFormat third = doc.findBlockByNumber(2).blockFormat();
    QCOMPARE(third.leftMargin(), 0.0);
    QCOMPARE(third.textIndent(), 0.0);
    QCOMPARE(third.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    const QTextBlockFormat fourth = doc.findBlockByNumber(3).blockFormat();
    QCOMPARE(fourth.leftMargin(), 96.0);
    QCOMPARE(fourth.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);

    const QTextBlockFormat fifth = doc.findBlockByNumber(4).blockFormat();
    QCOMPARE(fifth.leftMargin(), 0.0);
    QCOMPARE(fifth.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestRtfReader::colours_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QColor>("foreground"); // invalid: no foreground set
    QTest::addColumn<QColor>("background");

    QTest::newRow("cf") << QByteArray("\\cf1 X") << QColor(255, 0, 0) << QColor();
    QTest::newRow("cf0 is automatic") << QByteArray("\\cf1\\cf0 X") << QColor() << QColor();
    QTest::newRow("highlight") << QByteArray("\\highlight2 X") << QColor() << QColor(0, 128, 0);
    QTest::newRow("cb") << QByteArray("\\cb2\\cf2 X") << QColor(0, 128, 0) << QColor(0, 128, 0);
    QTest::newRow("highlight0 clears") << QByteArray("\\highlight2\\highlight0 X") << QColor() << QColor();
    QTest::newRow("index past the table") << QByteArray("\\cf9\\highlight-1 X") << QColor() << QColor();
    QTest::newRow("plain clears") << QByteArray("\\cf1\\highlight2\\plain X") << QColor() << QColor();
}

void TestRtfReader::colours()
{
    QFETCH(QByteArray, body);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);

    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;"
                           "\\red0\\green128\\blue0;}\\pard " + body + "}";
    QTextDocument doc;
    QVERIFY(RtfReader::read(rtf, doc).ok);
    const QTextCharFormat f = formatAt(doc, indexOf(doc, QStringLiteral("X")));
    QCOMPARE(f.hasProperty(QTextFormat::ForegroundBrush), foreground.isValid());
    if (foreground.isValid())
        QCOMPARE(f.foreground().color(), foreground);
    QCOMPARE(f.hasProperty(QTextFormat::BackgroundBrush), background.isValid());
    if (background.isValid())
        QCOMPARE(f.background().color(), background);
}

void TestRtfReader::malformed_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("truncated inside a group") << QByteArray("{\\rtf1 abc{\\b def") << false << u("abcdef");
    QTest::newRow("missing final brace") << QByteArray("{\\rtf1 hello\\par world") << false << u("hello\nworld");
    QTest::newRow("only the header") << QByteArray("{\\rtf") << false << QString();
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}}}") << true << u("a");
    QTest::newRow("truncated hex escape") << QByteArray("{\\rtf1 a\\'") << false << u("a");
    QTest::newRow("half hex escape") << QByteArray("{\\rtf1 a\\'4") << false << u("a\u0004");
    QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zz}") << true << u("azz");
    QTest::newRow("truncated backslash") << QByteArray("{\\rtf1 a\\") << false << u("a");
    QTest::newRow("truncated unicode") << QByteArray("{\\rtf1 a\\u") << false << u("a");
    QTest::newRow("bin longer than the file") << QByteArray("{\\rtf1 a\\bin99999 xyz}") << false << u("a");
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << true << u("ab");
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999999999 a\\li-99999999999999999999"
                                                "\\u99999999999 b\\uc99999999 \\u65 cd}")
                                  << true << u("a\ufffdA");
    QTest::newRow("huge font and colour numbers")
        << QByteArray("{\\rtf1{\\fonttbl{\\f2147483647 X;}}{\\colortbl\\red999;}\\f2147483647\\cf2147483647 a}")
        << true << u("a");
    QTest::newRow("long keyword") << QByteArray("{\\rtf1 a\\" + QByteArray(100000, 'k') + "1 b}") << true
                                  << u("ab");
    QTest::newRow("long number") << QByteArray("{\\rtf1 a\\fs" + QByteArray(100000, '9') + " b}") << true
                                 << u("ab");
    QTest::newRow("deep nesting within limits")
        << QByteArray("{\\rtf1 " + QByteArray(1000, '{') + "x" + QByteArray(1000, '}') + "y}") << true << u("xy");
    QTest::newRow("deep nesting beyond limits")
        << QByteArray("{\\rtf1 a" + QByteArray(200000, '{') + "x" + QByteArray(200000, '}') + "y}") << false
        << u("ay");
    QTest::newRow("unterminated font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial") << false << QString();
    QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\\'00c}", 16) << true << u("ab c");
    QTest::newRow("binary junk after the header")
        << QByteArray("{\\rtf1 ok\xff\xfe\x01\x02\x7f\x80}") << true << u("ok\u00ff\u00fe\u0001\u0002\u007f€");
    QTest::newRow("not RTF at all") << QByteArray("\x00\x01\x02junk\xff", 8) << true << u("\u0001\u0002junkÿ");
}

void TestRtfReader::malformed()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    QTextDocument doc;
    const RtfReadResult result = RtfReader::read(input, doc);
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.errorString.isEmpty(), ok);
    QCOMPARE(doc.toPlainText(), text);
    RtfReadResult plainResult;
    QCOMPARE(RtfReader::toPlainText(input, &plainResult), text);
    QCOMPARE(plainResult.ok, ok);
}

void TestRtfReader::parsedOnAnotherThread()
{
    // Pages are parsed on a thread of their own and become documents on the
    // GUI thread: the same document as reading them there.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Courier New;}}"
                           "{\\colortbl ;\\red255\\green0\\blue0;}\\pard\\li500\\fi-250\\f0\\fs20 plain {\\b bold} "
                           "\\cf1 red\\cf0\\par\\pard\\qc\\f1\\fs28 Gr\\'f6\\'dfe \\u8364? line\\line break\\~nbsp\\par\\par}";
    RtfContent content;
    RtfReadResult result;
    std::thread([&] { content = RtfReader::parse(rtf, &result); }).join();
    QVERIFY(result.ok);
    QTextDocument built;
    content.build(built);
    QTextDocument read;
    RtfReader::read(rtf, read);
    QCOMPARE(RtfWriter::write(built), RtfWriter::write(read));
    QCOMPARE(content.plainText(), read.toPlainText());
    QCOMPARE(content.plainText(), u("plain bold red\nGr\u00f6\u00dfe \u20ac line\nbreak nbsp\n"));
    QVERIFY(!built.isModified());
    QVERIFY(!built.isUndoAvailable());
}

QTEST_MAIN(TestRtfReader)
#include "test_rtfreader.moc"
