// SPDX-License-Identifier: GPL-3.0-or-later
// Time from starting an insertion to the target holding the text in a sway
// session, for Kodalin's sway desktop services and for the shell pipeline a
// sway user would script (wl-copy, then swaymsg focusing the window by its
// title, then wtype pressing Ctrl+V), alternating on the same native Wayland
// target. Before every run the focus is moved to another window, so that
// both have to activate the target.
//
// swayinsertionbench [--rounds N] [--targetwindow PATH]   (WAYLAND_DISPLAY and SWAYSOCK set)
#include "benchtarget.h"
#include "platform/desktop/wlrootsdesktop.h"
#include "platform/runtimeerror.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace InsertionBench;

namespace {

const QString targetCaption = QStringLiteral("Kodalin Bench Target");
const QString otherCaption = QStringLiteral("Kodalin Bench Other");

struct Timings
{
    std::vector<double> ms;

    QString summary() const
    {
        const auto [low, high] = std::minmax_element(ms.begin(), ms.end());
        return QStringLiteral("%1 (%2-%3)").arg(median(ms), 0, 'f', 1).arg(*low, 0, 'f', 1).arg(*high, 0, 'f', 1);
    }
};

// What a sway user would put in a script or a key binding.
QStringList pipeline(const QString &file)
{
    return {QStringLiteral("-c"),
            QStringLiteral("wl-copy < \"$1\" && swaymsg -q \"[title=\\\"^$2\\$\\\"] focus\" && wtype -M ctrl v -m ctrl"),
            QStringLiteral("sh"), file, targetCaption};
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
    const int rounds = std::max(1, options.value(QStringLiteral("rounds")).toInt());
    const QString program = options.value(QStringLiteral("targetwindow"));

    // Its virtual keyboard also gives a headless sway the keyboard that wtype's
    // own short-lived one needs to reach the focused window.
    WlrootsDesktop desktop;
    const Desktop::Availability availability = desktop.insertionAvailability();
    if (!availability.available) {
        std::fprintf(stderr, "swayinsertionbench: %s\n", qPrintable(availability.reason));
        return 2;
    }
    QProcessEnvironment native = QProcessEnvironment::systemEnvironment();
    native.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    native.remove(QStringLiteral("DISPLAY"));
    Target target(program, targetCaption, native);
    Target other(program, otherCaption, native);
    if (!spinUntil([&] { return desktop.findWindow(targetCaption) && desktop.findWindow(otherCaption); }, 10000)) {
        std::fprintf(stderr, "swayinsertionbench: the target windows did not appear\n");
        return 2;
    }

    QTemporaryDir dir;
    std::printf("Insertion into a native Wayland Qt window on sway, %d runs each, ms from the start to the target "
                "holding the text: median (min-max)\n\n",
                rounds);
    std::printf("| size     | Kodalin (WlrootsDesktop) | wl-copy + swaymsg + wtype | pipeline / Kodalin |\n");
    std::printf("|----------|-------------------------:|--------------------------:|-------------------:|\n");

    for (const qsizetype size : {qsizetype(1) << 10, qsizetype(1) << 20}) {
        const QString text = textOfSize(size);
        const QString file = dir.filePath(QStringLiteral("text-%1.txt").arg(size));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) != text.toUtf8().size())
            return 2;
        out.close();

        Timings ours, shell;
        for (int round = 0; round < rounds; ++round) {
            for (int method = 0; method < 2; ++method) {
                desktop.appActivate(otherCaption); // the focus starts elsewhere, untimed
                const int before = target.pastes();
                QProcess script;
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
                        std::fprintf(stderr, "swayinsertionbench: error %d: %s\n", error.number(),
                                     qPrintable(error.description()));
                        return 1;
                    }
                } else {
                    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                    script.start(QStringLiteral("sh"), pipeline(file));
                }
                if (!spinUntil([&] { return target.pastes() > before; }, 30000)) {
                    std::fprintf(stderr, "swayinsertionbench: the target got nothing (%s, %lld bytes)\n",
                                 method == 0 ? "Kodalin" : "wl-copy + swaymsg + wtype", static_cast<long long>(size));
                    return 1;
                }
                const double ms = timer.nsecsElapsed() / 1e6;
                if (target.lastSize() != text.toUtf8().size()) {
                    std::fprintf(stderr, "swayinsertionbench: the target got %lld bytes instead of %lld\n",
                                 static_cast<long long>(target.lastSize()), static_cast<long long>(size));
                    return 1;
                }
                (method == 0 ? ours : shell).ms.push_back(ms);
                // Let wtype finish (it releases Ctrl after the target already pasted).
                if (method == 1 && !script.waitForFinished(10000))
                    script.kill();
            }
        }
        std::printf("| %4lld KiB | %24s | %25s | %17.1fx |\n", static_cast<long long>(size >> 10),
                    qPrintable(ours.summary()), qPrintable(shell.summary()), median(shell.ms) / median(ours.ms));
        std::fflush(stdout);
    }
    // Also ends wl-copy's copy in the background.
    desktop.clearClipboard();
    return 0;
}
