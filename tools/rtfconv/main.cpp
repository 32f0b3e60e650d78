// SPDX-License-Identifier: GPL-3.0-or-later
// rtfconv: the program's RTF reader and writer on the command line.
//   rtfconv --text FILE          plain text of FILE as UTF-8 on standard output
//   rtfconv --roundtrip IN OUT   read IN and write it again as RTF to OUT
//   rtfconv --html FILE          read FILE and print it as HTML
// Exit status: 0 success, 1 damaged input (output still written), 2 usage or I/O error.
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <memory>

namespace {

int usage()
{
    std::fputs("usage: rtfconv --text FILE | --roundtrip IN OUT | --html FILE\n", stderr);
    return 2;
}

bool readFile(const char *path, QByteArray &data)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rtfconv: cannot open %s: %s\n", path, qPrintable(file.errorString()));
        return false;
    }
    data = file.readAll();
    return true;
}

bool writeStdout(const QByteArray &data)
{
    return std::fwrite(data.constData(), 1, size_t(data.size()), stdout) == size_t(data.size())
        && std::fflush(stdout) == 0;
}

int report(const RtfReadResult &result)
{
    if (result.unavailableCodePage)
        std::fprintf(stderr, "rtfconv: no converter for code page %d; read as 1252\n", result.unavailableCodePage);
    if (!result.ok) {
        std::fprintf(stderr, "rtfconv: %s\n", qPrintable(result.errorString));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return usage();
    const QByteArray mode(argv[1]);
    if (mode == "--text" && argc == 3) {
        // Plain text needs no fonts, so no GUI platform either: this path stays light.
        QCoreApplication app(argc, argv);
        QByteArray data;
        if (!readFile(argv[2], data))
            return 2;
        RtfReadResult result;
        const QString text = RtfReader::toPlainText(data, &result);
        if (!writeStdout(text.toUtf8()))
            return 2;
        return report(result);
    }
    if ((mode == "--roundtrip" && argc == 4) || (mode == "--html" && argc == 3)) {
        // Documents use fonts, which need a GUI application; no screen is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QByteArray data;
        if (!readFile(argv[2], data))
            return 2;
        QTextDocument document;
        const RtfReadResult result = RtfReader::read(data, document);
        if (mode == "--html") {
            if (!writeStdout(document.toHtml().toUtf8()))
                return 2;
            return report(result);
        }
        QFile out(QString::fromLocal8Bit(argv[3]));
        const QByteArray rtf = RtfWriter::write(document);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(rtf) != rtf.size() || !out.flush()) {
            std::fprintf(stderr, "rtfconv: cannot write %s: %s\n", argv[3], qPrintable(out.errorString()));
            return 2;
        }
        return report(result);
    }
    return usage();
}
