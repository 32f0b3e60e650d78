// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting an insertion to the target holding the text, for
// Kodalin's desktop services and for the shell pipeline a Linux user would
// script (xclip, then xdotool activating the window and pressing the paste
// keys with --clearmodifiers), alternating on the same target, with Ctrl+V
// and with Alt+E, P (the target's Edit menu). Before every run the focus is
// moved to another window, so that both have to activate the target. Every
// text that arrives is compared with the one sent, byte for byte.
// Also told: the time until the target has received the text from the
// clipboard, before its text box takes it in (the box's own work, the same
// for every method, is most of the whole for large texts).
// With --sway the same in a sway session (WAYLAND_DISPLAY and
// SWAYSOCK set; the targets run as the program does, natively on Wayland
// with QT_QPA_PLATFORM=wayland): Kodalin's sway desktop services against
// wl-copy, then swaymsg focusing the window by its title, then wtype.
//
// insertionbench [--rounds N] [--targetwindow PATH] [--sway]
#include "platform/desktop/desktopfactory.h"
#include "platform/runtimeerror.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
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
    Target(const QString &program, const QString &caption, const QString &outPath = QString())
        : m_out(outPath)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line == "received") {
                    m_received.restart();
                } else if (line.startsWith("pasted ")) {
                    m_lastSize = line.mid(7).toLongLong();
                    ++m_pastes;
                }
            }
        });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QStringLiteral("--caption"), caption, QStringLiteral("--replace")};
        if (!outPath.isEmpty())
            arguments << QStringLiteral("--out") << outPath;
        m_process.start(program, arguments);
    }
    ~Target()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    int pastes() const { return m_pastes; }
    // How long ago the last text was received.
    double receivedMsAgo() const { return m_received.nsecsElapsed() / 1e6; }
    qint64 lastSize() const { return m_lastSize; }
    // The bytes of the last paste, from the file the target appends each paste to.
    QByteArray lastPaste()
    {
        if (!m_out.isOpen() && !m_out.open(QIODevice::ReadOnly))
            return QByteArray();
        const qint64 size = m_out.size();
        m_out.seek(size - m_lastSize);
        return m_out.read(m_lastSize);
    }

private:
    QFile m_out;
    QProcess m_process;
    int m_pastes = 0;
    qint64 m_lastSize = 0;
    QElapsedTimer m_received;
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

// A text of exactly `bytes` bytes in UTF-8, with some that are not ASCII.
QString textOfSize(qsizetype bytes)
{
    const QString line = QStringLiteral("    Debug.Print \"Kodalin insertion benchmark line, Größe 5 €\" ' 0123456789\r\n");
    const qsizetype lineBytes = line.toUtf8().size();
    QString text;
    qsizetype size = 0;
    while (size + lineBytes <= bytes) {
        text += line;
        size += lineBytes;
    }
    text += QString(bytes - size, QLatin1Char('x'));
    return text;
}

struct Summary
{
    double median = 0;
    double low = 0;
    double high = 0;
};

Summary summary(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return {};
    return {values[values.size() / 2], values.front(), values.back()};
}

QString shown(const Summary &s)
{
    return QStringLiteral("%1 (%2–%3)").arg(s.median, 0, 'f', 1).arg(s.low, 0, 'f', 1).arg(s.high, 0, 'f', 1);
}

// What differs between the sessions measured: Kodalin's desktop services and
// the pipeline a user there would script ("sh -c": $1 the text's file, $2
// the target's caption, $3 the keys).
struct Session
{
    DesktopFactory::Kind desktop;
    const char *where;
    const char *ours;
    const char *pipelineName;
    QString script;
    QString ctrlV;
    QString altEP;
};

const Session x11Session{DesktopFactory::Kind::X11, "Xvfb + openbox", "Kodalin (X11Desktop)", "xclip + xdotool",
                         QStringLiteral("xclip -selection clipboard -i \"$1\" && xdotool search --name \"^$2\\$\" "
                                        "windowactivate --sync key --clearmodifiers $3"),
                         QStringLiteral("ctrl+v"), QStringLiteral("alt+e p")};
const Session swaySession{DesktopFactory::Kind::Wlroots, "headless sway", "Kodalin (WlrootsDesktop)",
                          "wl-copy + swaymsg + wtype",
                          QStringLiteral("wl-copy < \"$1\" && swaymsg -q \"[title=\\\"^$2\\$\\\"] focus\" && wtype $3"),
                          QStringLiteral("-M ctrl v -m ctrl"), QStringLiteral("-M alt e -m alt p")};

}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("rounds"), QStringLiteral("Runs per size and method."), QStringLiteral("n"),
                       QStringLiteral("11")});
    options.addOption({QStringLiteral("targetwindow"), QStringLiteral("The target program."),
                       QStringLiteral("path"), QStringLiteral(TARGETWINDOW_PATH)});
    // Not "--session": QGuiApplication takes that one for itself.
    options.addOption({QStringLiteral("sway"), QStringLiteral("Measure in a sway session.")});
    options.process(app);
    const int rounds = options.value(QStringLiteral("rounds")).toInt();
    const QString program = options.value(QStringLiteral("targetwindow"));
    const Session &session = options.isSet(QStringLiteral("sway")) ? swaySession : x11Session;

    const std::unique_ptr<Desktop> desktop = DesktopFactory::create(session.desktop);
    const Desktop::Availability availability = desktop->insertionAvailability();
    if (!availability.available) {
        std::fprintf(stderr, "insertionbench: %s\n", qPrintable(availability.reason));
        return 2;
    }
    QTemporaryDir dir;
    const QString received = dir.filePath(QStringLiteral("received.txt"));
    Target target(program, targetCaption, received);
    Target other(program, otherCaption);
    if (!spinUntil([&] { return desktop->findWindow(targetCaption) && desktop->findWindow(otherCaption); }, 10000)) {
        std::fprintf(stderr, "insertionbench: the target windows did not appear\n");
        return 2;
    }

    std::printf("Insertion into a Qt target window (%s), %d runs each, ms from start to the target "
                "holding the text: median (min–max)\n\n",
                session.where, rounds);
    std::printf("| size | keys | %s | %s | Kodalin / pipeline |\n", session.ours, session.pipelineName);
    std::printf("|---|---|---:|---:|---:|\n");

    struct Keys
    {
        const char *name;
        QString ours;      // keystroke notation
        QString pipeline;  // the pipeline's key arguments
    };
    const Keys keyChoices[] = {{"Ctrl+V", QStringLiteral("^v"), session.ctrlV},
                               {"Alt+E,P", QStringLiteral("%EP"), session.altEP}};
    int checked = 0;
    QStringList untilReceived; // the same runs until the target received the text
    for (const qsizetype size : {qsizetype(1) << 10, qsizetype(64) << 10, qsizetype(1) << 20}) {
        const QString text = textOfSize(size);
        const QByteArray bytes = text.toUtf8();
        const QString file = dir.filePath(QStringLiteral("text-%1.txt").arg(size));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return 2;
        out.close();

        for (const Keys &keys : keyChoices) {
            std::vector<double> ours, shell, oursReceived, shellReceived;
            std::unique_ptr<QProcess> pipeline;
            for (int round = 0; round < rounds; ++round) {
                for (int method = 0; method < 2; ++method) {
                    desktop->appActivate(otherCaption); // the focus starts elsewhere, untimed
                    const int before = target.pastes();
                    QElapsedTimer timer;
                    timer.start();
                    if (method == 0) {
                        try {
                            desktop->clearClipboard();
                            desktop->setClipboardText(text);
                            desktop->appActivate(targetCaption);
                            desktop->sendKeys(keys.ours, true);
                            desktop->clearClipboard();
                        } catch (const RuntimeError &error) {
                            std::fprintf(stderr, "insertionbench: error %d: %s\n", error.number(),
                                         qPrintable(error.description()));
                            return 1;
                        }
                    } else {
                        pipeline = std::make_unique<QProcess>();
                        pipeline->setStandardOutputFile(QProcess::nullDevice());
                        pipeline->setStandardErrorFile(QProcess::nullDevice());
                        pipeline->start(QStringLiteral("sh"), {QStringLiteral("-c"), session.script,
                                                               QStringLiteral("sh"), file, targetCaption,
                                                               keys.pipeline});
                    }
                    const char *who = method == 0 ? "Kodalin" : session.pipelineName;
                    if (!spinUntil([&] { return target.pastes() > before; }, 30000)) {
                        std::fprintf(stderr, "insertionbench: the target got nothing (%s, %s, %lld bytes)\n", who,
                                     keys.name, static_cast<long long>(size));
                        return 1;
                    }
                    const double ms = timer.nsecsElapsed() / 1e6;
                    (method == 0 ? oursReceived : shellReceived).push_back(ms - target.receivedMsAgo());
                    if (target.lastPaste() != bytes) {
                        std::fprintf(stderr, "insertionbench: the target got other bytes than were sent (%s, %s, "
                                             "%lld of %lld bytes)\n",
                                     who, keys.name, static_cast<long long>(target.lastSize()),
                                     static_cast<long long>(size));
                        return 1;
                    }
                    ++checked;
                    (method == 0 ? ours : shell).push_back(ms);
                    // Let the pipeline finish (it releases the keys after the target already pasted).
                    if (pipeline && !pipeline->waitForFinished(10000))
                        pipeline->kill();
                    pipeline.reset();
                }
            }
            const Summary a = summary(ours);
            const Summary b = summary(shell);
            std::printf("| %lld KiB | %s | %s | %s | %.2f |\n", static_cast<long long>(size >> 10), keys.name,
                        qPrintable(shown(a)), qPrintable(shown(b)), a.median / b.median);
            std::fflush(stdout);
            const Summary c = summary(oursReceived);
            const Summary d = summary(shellReceived);
            untilReceived << QStringLiteral("- %1 KiB, %2: Kodalin %3, %4 %5, ratio %6")
                            .arg(size >> 10)
                            .arg(QLatin1String(keys.name), shown(c), QLatin1String(session.pipelineName), shown(d))
                            .arg(c.median / d.median, 0, 'f', 2);
        }
    }
    std::printf("\nUntil the target had received the text, before its text box took it in:\n%s\n",
                qPrintable(untilReceived.join(QLatin1Char('\n'))));
    std::printf("\nchecked byte for byte: %d of %d insertions arrived exactly\n", checked, checked);
    desktop->clearClipboard();
    return 0;
}
