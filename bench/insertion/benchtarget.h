// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the insertion benchmarks share: the target window process, waiting
// while the event loop runs, texts of a size, and the statistics.

#include "platform/desktop/desktop.h"
#include "platform/runtimeerror.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace InsertionBench {

// A targetwindow process that replaces its text with each paste and reports it.
class Target
{
public:
    Target(const QString &program, const QString &caption,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("pasted ")) {
                    m_lastSize = line.mid(7).toLongLong();
                    ++m_pastes;
                }
            }
        });
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QStringLiteral("--caption"), caption, QStringLiteral("--replace")});
    }
    ~Target()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    int pastes() const { return m_pastes; }
    qint64 lastSize() const { return m_lastSize; }

private:
    QProcess m_process;
    int m_pastes = 0;
    qint64 m_lastSize = 0;
};

// Runs the event loop until done() or the timeout.
inline bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(200);
    }
    return true;
}

// Lines of code, cut to exactly that many bytes (all ASCII).
inline QString textOfSize(qsizetype bytes)
{
    const QString line = QStringLiteral("    Debug.Print \"Kodalin insertion benchmark line\" ' 0123456789\r\n");
    QString text;
    while (text.size() + line.size() <= bytes)
        text += line;
    text += QString(bytes - text.size(), QLatin1Char('x'));
    return text;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The options both benchmarks take: --rounds N, --targetwindow PATH.
struct Options
{
    int rounds = 11;
    QString targetwindow;

    static Options parse(const QCoreApplication &app, const QString &defaultTargetwindow)
    {
        QCommandLineParser parser;
        parser.addOption({QStringLiteral("rounds"), QStringLiteral("Runs per size and method."), QStringLiteral("n"),
                          QStringLiteral("11")});
        parser.addOption({QStringLiteral("targetwindow"), QStringLiteral("The target program."),
                          QStringLiteral("path"), defaultTargetwindow});
        parser.process(app);
        return {std::max(1, parser.value(QStringLiteral("rounds")).toInt()), parser.value(QStringLiteral("targetwindow"))};
    }
};

// Whether the desktop services can insert at all; if not, says why.
inline bool canInsert(const char *program, const Desktop &desktop)
{
    const Desktop::Availability availability = desktop.insertionAvailability();
    if (!availability.available)
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(availability.reason));
    return availability.available;
}

// Waits until windows with these captions are listed; if they are not, says so.
inline bool windowsListed(const char *program, Desktop &desktop, const QStringList &captions)
{
    const bool listed = spinUntil(
        [&] { return std::all_of(captions.begin(), captions.end(), [&](const QString &c) { return desktop.findWindow(c) != 0; }); },
        10000);
    if (!listed)
        std::fprintf(stderr, "%s: the target windows did not appear\n", program);
    return listed;
}

// The text in a file, for the pipeline to copy.
inline bool writeFile(const QString &path, const QString &text)
{
    QFile out(path);
    const QByteArray bytes = text.toUtf8();
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// One comparison: Kodalin's desktop services and a shell pipeline insert
// into the same target window.
struct Comparison
{
    Desktop &desktop;
    Target &target;
    QString targetCaption;
    QString otherCaption; // a second window, to move the focus to first
    const char *program;  // for the messages
    const char *pipelineName;
};

struct Timings
{
    std::vector<double> ours;
    std::vector<double> shell;
};

// The two in turn, rounds times, on one text (the pipeline runs "sh" with
// these arguments); each time from the start to the target holding the text,
// after the focus was moved to the other window (untimed). False, after
// saying what went wrong on stderr, when a run fails.
inline bool timeBoth(const Comparison &run, const QString &text, const QStringList &pipeline, int rounds,
                     Timings &timings)
{
    const qint64 size = text.toUtf8().size();
    for (int round = 0; round < rounds; ++round) {
        for (int method = 0; method < 2; ++method) {
            run.desktop.appActivate(run.otherCaption);
            const int before = run.target.pastes();
            std::unique_ptr<QProcess> script;
            QElapsedTimer timer;
            timer.start();
            if (method == 0) {
                try {
                    run.desktop.clearClipboard();
                    run.desktop.setClipboardText(text);
                    run.desktop.appActivate(run.targetCaption);
                    run.desktop.sendKeys(QStringLiteral("^v"), true);
                    run.desktop.clearClipboard();
                } catch (const RuntimeError &error) {
                    std::fprintf(stderr, "%s: error %d: %s\n", run.program, error.number(),
                                 qPrintable(error.description()));
                    return false;
                }
            } else {
                script = std::make_unique<QProcess>();
                script->setStandardOutputFile(QProcess::nullDevice());
                script->setStandardErrorFile(QProcess::nullDevice());
                script->start(QStringLiteral("sh"), pipeline);
            }
            if (!spinUntil([&] { return run.target.pastes() > before; }, 30000)) {
                std::fprintf(stderr, "%s: the target got nothing (%s, %lld bytes)\n", run.program,
                             method == 0 ? "Kodalin" : run.pipelineName, static_cast<long long>(size));
                return false;
            }
            const double ms = timer.nsecsElapsed() / 1e6;
            if (run.target.lastSize() != size) {
                std::fprintf(stderr, "%s: the target got %lld bytes instead of %lld\n", run.program,
                             static_cast<long long>(run.target.lastSize()), static_cast<long long>(size));
                return false;
            }
            (method == 0 ? timings.ours : timings.shell).push_back(ms);
            // Let the pipeline finish (its last tool lets Ctrl go after the target already pasted).
            if (script && !script->waitForFinished(10000))
                script->kill();
        }
    }
    return true;
}

} // namespace InsertionBench
