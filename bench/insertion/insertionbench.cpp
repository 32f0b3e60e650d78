// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting an insertion to the target holding the text, for
// Kodalin's desktop services and for the shell pipeline a Linux user would
// script (xclip, then xdotool activating the window and pressing Ctrl+V),
// alternating on the same target. Before every run the focus is moved to
// another window, so that both have to activate the target.
//
// insertionbench [--rounds N] [--targetwindow PATH]
#include "platform/desktop/x11desktop.h"
#include "platform/runtimeerror.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString targetCaption = QStringLiteral("Kodalin Bench Target");
const QString otherCaption = QStringLiteral("Kodalin Bench Other");

class Target
{
public:
    Target(const QString &program, const QString &caption)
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

bool spinUntil(const std::function<bool()> &done, int timeoutMs)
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

QString textOfSize(qsizetype bytes)
{
    const QString line = QStringLiteral("    Debug.Print \"Kodalin insertion benchmark line\" ' 0123456789\r\n");
    QString text;
    while (text.size() + line.size() <= bytes)
        text += line;
    text += QString(bytes - text.size(), QLatin1Char('x'));
    return text;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("rounds"), QStringLiteral("Runs per size and method."), QStringLiteral("n"),
                       QStringLiteral("11")});
    options.addOption({QStringLiteral("targetwindow"), QStringLiteral("The target program."),
                       QStringLiteral("path"), QStringLiteral(TARGETWINDOW_PATH)});
    options.process(app);
    const int rounds = options.value(QStringLiteral("rounds")).toInt();
    const QString program = options.value(QStringLiteral("targetwindow"));

    X11Desktop desktop;
    const Desktop::Availability availability = desktop.insertionAvailability();
    if (!availability.available) {
        std::fprintf(stderr, "insertionbench: %s\n", qPrintable(availability.reason));
        return 2;
    }
    Target target(program, targetCaption);
    Target other(program, otherCaption);
    if (!spinUntil([&] { return desktop.findWindow(targetCaption) && desktop.findWindow(otherCaption); }, 10000)) {
        std::fprintf(stderr, "insertionbench: the target windows did not appear\n");
        return 2;
    }

    QTemporaryDir dir;
    std::printf("Insertion into a Qt target window (Xvfb + openbox), median of %d runs, ms from start to the target "
                "holding the text\n\n",
                rounds);
    std::printf("| size    | Kodalin (X11Desktop) | xclip + xdotool | xclip+xdotool / Kodalin |\n");
    std::printf("|---------|---------------------:|----------------:|------------------------:|\n");

    for (const qsizetype size : {qsizetype(1) << 10, qsizetype(64) << 10, qsizetype(1) << 20}) {
        const QString text = textOfSize(size);
        const QString file = dir.filePath(QStringLiteral("text-%1.txt").arg(size));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) != text.toUtf8().size())
            return 2;
        out.close();

        std::vector<double> ours, shell;
        std::unique_ptr<QProcess> pipeline;
        for (int round = 0; round < rounds; ++round) {
            for (int method = 0; method < 2; ++method) {
                desktop.appActivate(otherCaption); // the focus starts elsewhere, untimed
                const int before = target.pastes();
                QElapsedTimer timer;
                timer.start();
                if (method == 0) {
                    try {
                        desktop.clearClipboard();
                        desktop.setClipboardText(text);
                        desktop.appActivate(targetCaption);
                        desktop.sendKeys(QStringLiteral("^v"), true);
                        desktop.clearClipboard();
                    } catch (const RuntimeError &error) {
                        std::fprintf(stderr, "insertionbench: error %d: %s\n", error.number(),
                                     qPrintable(error.description()));
                        return 1;
                    }
                } else {
                    pipeline = std::make_unique<QProcess>();
                    pipeline->setStandardOutputFile(QProcess::nullDevice());
                    pipeline->setStandardErrorFile(QProcess::nullDevice());
                    pipeline->start(
                        QStringLiteral("sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("xclip -selection clipboard -i \"$1\" && xdotool search --name \"^$2\\$\" "
                                        "windowactivate --sync key ctrl+v"),
                         QStringLiteral("sh"), file, targetCaption});
                }
                if (!spinUntil([&] { return target.pastes() > before; }, 30000)) {
                    std::fprintf(stderr, "insertionbench: the target got nothing (%s, %lld bytes)\n",
                                 method == 0 ? "Kodalin" : "xclip+xdotool", static_cast<long long>(size));
                    return 1;
                }
                const double ms = timer.nsecsElapsed() / 1e6;
                if (target.lastSize() != text.toUtf8().size()) {
                    std::fprintf(stderr, "insertionbench: the target got %lld bytes instead of %lld\n",
                                 static_cast<long long>(target.lastSize()), static_cast<long long>(size));
                    return 1;
                }
                (method == 0 ? ours : shell).push_back(ms);
                // Let xdotool finish (it releases Ctrl after the target already pasted).
                if (pipeline && !pipeline->waitForFinished(10000))
                    pipeline->kill();
                pipeline.reset();
            }
        }
        const double a = median(ours);
        const double b = median(shell);
        std::printf("| %4lld KiB | %20.1f | %15.1f | %22.1fx |\n", static_cast<long long>(size >> 10), a, b, b / a);
        std::fflush(stdout);
    }
    desktop.clearClipboard();
    return 0;
}
