// SPDX-License-Identifier: GPL-3.0-or-later
// Read and write of a 1 MiB RichEdit-style page.
//   bench_rtf                      run the benchmarks
//   bench_rtf --generate FILE [N]  write the page (N bytes, default 1 MiB) for compare.sh
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include "richeditpage.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int PageSize = 1 << 20;

const QByteArray &page()
{
    static const QByteArray data = RichEditPage::generate(PageSize);
    return data;
}

void readDocument(benchmark::State &state)
{
    const QByteArray &rtf = page();
    for (auto _ : state) {
        QTextDocument doc;
        const RtfReadResult r = RtfReader::read(rtf, doc);
        benchmark::DoNotOptimize(r.ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
}
BENCHMARK(readDocument)->Unit(benchmark::kMillisecond);

void readPlainText(benchmark::State &state)
{
    const QByteArray &rtf = page();
    for (auto _ : state) {
        const QString text = RtfReader::toPlainText(rtf);
        benchmark::DoNotOptimize(text.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
}
BENCHMARK(readPlainText)->Unit(benchmark::kMillisecond);

void writeDocument(benchmark::State &state)
{
    QTextDocument doc;
    RtfReader::read(page(), doc);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = RtfWriter::write(doc);
        bytes += rtf.size();
        benchmark::DoNotOptimize(rtf.size());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(writeDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--generate") == 0) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        const QByteArray data = RichEditPage::generate(argc >= 4 ? std::atoi(argv[3]) : PageSize);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data) != data.size()) {
            std::fprintf(stderr, "bench_rtf: cannot write %s\n", argv[2]);
            return 2;
        }
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
