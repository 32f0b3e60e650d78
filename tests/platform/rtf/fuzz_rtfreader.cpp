// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the RTF reader (and the writer on what it read). Built only with
// -DKODALIN_FUZZ=ON and clang; see tests/platform/rtf/CMakeLists.txt.
//   fuzz_rtfreader -max_total_time=300 -dict=rtf.dict corpus-work/ tests/platform/rtf/corpus/
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    RtfReader::read(input, doc);
    const QString text = doc.toPlainText();
    if (RtfReader::toPlainText(input) != text)
        std::abort();
    QTextDocument back;
    if (!RtfReader::read(RtfWriter::write(doc), back).ok || back.toRawText() != doc.toRawText())
        std::abort();
    return 0;
}
