// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzzing corpus (crashers the fuzzer once found included) and a few
// thousand deterministic mutations of it through the reader and writer, so the
// ordinary build keeps checking what the clang-only fuzz target checks:
//   - the reader survives anything;
//   - the document-free plain text, and that of the text as parsed, equal the
//     document's plain text;
//   - writing the document and reading it back keeps its text.
#include "platform/rtf/rtfcontent.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include "rtfmutator.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextDocument>

namespace {

QList<QByteArray> loadCorpus()
{
    QList<QByteArray> inputs;
    for (const char *dir : {KODALIN_RTF_CORPUS_DIR, KODALIN_RTF_FIXTURE_DIR}) {
        const QDir d(QString::fromUtf8(dir));
        for (const QString &name : d.entryList(QDir::Files, QDir::Name)) {
            QFile f(d.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                inputs.append(f.readAll());
        }
    }
    return inputs;
}

// Empty when the input keeps the three properties, else what went wrong.
QString check(const QByteArray &input)
{
    QTextDocument doc;
    RtfReader::read(input, doc);
    const QString text = doc.toPlainText();
    const QString plain = RtfReader::toPlainText(input);
    if (plain != text)
        return QStringLiteral("plain text differs from the document's");
    if (RtfReader::parse(input).plainText() != text)
        return QStringLiteral("the parsed content's plain text differs from the document's");
    QTextDocument back;
    if (!RtfReader::read(RtfWriter::write(doc), back).ok)
        return QStringLiteral("written RTF does not read back cleanly");
    if (back.toRawText() != doc.toRawText())
        return QStringLiteral("text changed in a write and read");
    return {};
}

} // namespace

class TestRtfCorpus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corpus();
    void mutations();
};

void TestRtfCorpus::corpus()
{
    const QList<QByteArray> inputs = loadCorpus();
    QVERIFY(inputs.size() >= 10);
    for (int i = 0; i < inputs.size(); ++i) {
        const QString problem = check(inputs.at(i));
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("input %1: %2").arg(i).arg(problem)));
    }
}

void TestRtfCorpus::mutations()
{
    const QList<QByteArray> inputs = loadCorpus();
    QVERIFY(!inputs.isEmpty());
    RtfMutator mutator(20240611);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray input = mutator.mutate(inputs.at(i % inputs.size()));
        const QString problem = check(input);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("mutation %1: %2\n%3").arg(i).arg(problem).arg(QString::fromLatin1(input.toBase64()))));
    }
}

QTEST_MAIN(TestRtfCorpus)
#include "test_rtfcorpus.moc"
