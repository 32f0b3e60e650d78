// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the text our reader finds in rich-edit style files with what GNU UnRTF
// (`unrtf --text`) extracts from the same files.
//
// unrtf's text configuration prints characters outside ASCII as the low byte of their
// code point; the test runs unrtf with a copy of its own text.conf that adds one entry,
// `unisymbol_print` ("&#N;"), so every character comes out as its code point and can
// be compared exactly. Everything else is unrtf's stock text output, normalised so:
//   - the "###" comment lines (header, picture notes) and the "-----" body line are
//     dropped;
//   - unrtf writes a tab as blanks up to the next multiple of 8 columns followed by a
//     line end; our text gets the same treatment before comparing;
//   - trailing line ends are ignored (unrtf ends the text with the last \par, the
//     rich-edit control takes that \par as the document's end).
// The fixtures avoid what unrtf 0.21 itself gets wrong and the reader's own test
// covers instead: \uN? directly followed by a letter (unrtf drops the word), \uN at
// the start of a paragraph, \ucN other than 1, \~ and the \emdash family (dropped),
// \bin, \pntext and fields.
#include "platform/rtf/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

QString fixtureDir()
{
    return QStringLiteral(KODALIN_RTF_FIXTURE_DIR);
}

QString tabsAsUnrtf(const QString &text)
{
    QString out;
    int column = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\t')) {
            const int blanks = 8 - column % 8;
            out += QString(blanks, QLatin1Char(' '));
            out += QLatin1Char('\n');
            column = 0;
        } else {
            out += c;
            column = c == QLatin1Char('\n') ? 0 : column + 1;
        }
    }
    return out;
}

QString withoutTrailingLineEnds(QString s)
{
    while (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    return s;
}

} // namespace

class TestRtfUnrtf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameTextAsUnrtf_data();
    void sameTextAsUnrtf();

private:
    QString unrtfText(const QString &file);

    QTemporaryDir m_configDir;
    QString m_unrtf;
};

void TestRtfUnrtf::initTestCase()
{
    m_unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    QVERIFY2(!m_unrtf.isEmpty(), "unrtf is not installed (scripts/install-deps.sh installs it)");
    QFile stock(QStringLiteral("/usr/share/unrtf/text.conf"));
    QVERIFY2(stock.open(QIODevice::ReadOnly), qPrintable(stock.errorString()));
    QByteArray config = stock.readAll();
    if (!config.endsWith('\n'))
        config += '\n';
    config += "unisymbol_print\n\t&#%;\n";
    QVERIFY(m_configDir.isValid());
    QFile copy(m_configDir.filePath(QStringLiteral("text.conf")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(config), config.size());
}

QString TestRtfUnrtf::unrtfText(const QString &file)
{
    QProcess unrtf;
    unrtf.setWorkingDirectory(m_configDir.path()); // where it would store pictures
    unrtf.start(m_unrtf, {QStringLiteral("--nopict"), QStringLiteral("-P"), m_configDir.path(),
                          QStringLiteral("--text"), file});
    if (!unrtf.waitForFinished(30000) || unrtf.exitStatus() != QProcess::NormalExit || unrtf.exitCode() != 0)
        return QStringLiteral("<unrtf failed: %1>").arg(QString::fromLocal8Bit(unrtf.readAllStandardError()));
    // With unisymbol_print everything beyond ASCII is an entity, so the bytes are ASCII.
    QString text = QString::fromLatin1(unrtf.readAllStandardOutput());
    static const QRegularExpression comment(QStringLiteral("###[^\n]*\n"));
    text.remove(comment);
    const QString body = QStringLiteral("\n-----------------\n");
    if (text.startsWith(body))
        text.remove(0, body.size());
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    QString decoded;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        decoded += QStringView(text).mid(last, m.capturedStart() - last);
        const char32_t cp = m.captured(1).toUInt();
        decoded += QString::fromUcs4(&cp, 1);
        last = m.capturedEnd();
    }
    decoded += QStringView(text).mid(last);
    return decoded;
}

void TestRtfUnrtf::sameTextAsUnrtf_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mustContain"); // guards against both sides losing the same text
    const struct { const char *name; const char *probe; } fixtures[] = {
        {"vb6_richtextbox.rtf", "' Grüße aus Köln € 100"},
        {"wordpad_unicode.rtf", "Привет, мир"},
        {"fcharsets.rtf", "Japanese: 日本ソ"},
        {"nested_groups.rtf", "Outer bold bold italic all three back bold plain"},
        {"pict_object.rtf", "Picture: after the picture"},
    };
    for (const auto &f : fixtures)
        QTest::newRow(f.name) << QDir(fixtureDir()).filePath(QLatin1String(f.name)) << QString::fromUtf8(f.probe);
}

void TestRtfUnrtf::sameTextAsUnrtf()
{
    QFETCH(QString, file);
    QFETCH(QString, mustContain);

    QFile in(file);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray rtf = in.readAll();

    QTextDocument doc;
    const RtfReadResult result = RtfReader::read(rtf, doc);
    QVERIFY2(result.ok, qPrintable(result.errorString));
    QVERIFY(result.isRtf);
    const QString ours = doc.toPlainText();
    QVERIFY2(ours.contains(mustContain), qPrintable(ours));

    QCOMPARE(withoutTrailingLineEnds(tabsAsUnrtf(ours)), withoutTrailingLineEnds(unrtfText(file)));
}

QTEST_MAIN(TestRtfUnrtf)
#include "test_rtfunrtf.moc"
