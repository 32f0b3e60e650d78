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

// "median (min-max)"
QString summary(const std::vector<double> &ms)
{
    const auto [low, high] = std::minmax_element(ms.begin(), ms.end());
    return QStringLiteral("%1 (%2-%3)").arg(median(ms), 0, 'f', 1).arg(*low, 0, 'f', 1).arg(*high, 0, 'f', 1);
}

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
    const Options options = Options::parse(app, QStringLiteral(TARGETWINDOW_PATH));
    const int rounds = options.rounds;
    const QString program = options.targetwindow;

    // Its virtual keyboard also gives a headless sway the keyboard that wtype's
    // own short-lived one needs to reach the focused window.
    WlrootsDesktop desktop;
    if (!canInsert("swayinsertionbench", desktop))
        return 2;
    QProcessEnvironment native = QProcessEnvironment::systemEnvironment();
    native.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    native.remove(QStringLiteral("DISPLAY"));
    Target target(program, targetCaption, native);
    Target other(program, otherCaption, native);
    if (!windowsListed("swayinsertionbench", desktop, {targetCaption, otherCaption}))
        return 2;

    QTemporaryDir dir;
    std::printf("Insertion into a native Wayland Qt window on sway, %d runs each, ms from the start to the target "
                "holding the text: median (min-max)\n\n",
                rounds);
    std::printf("| size     | Kodalin (WlrootsDesktop) | wl-copy + swaymsg + wtype | pipeline / Kodalin |\n");
    std::printf("|----------|-------------------------:|--------------------------:|-------------------:|\n");

    for (const qsizetype size : {qsizetype(1) << 10, qsizetype(1) << 20}) {
        const QString text = textOfSize(size);
        const QString file = dir.filePath(QStringLiteral("text-%1.txt").arg(size));
        if (!writeFile(file, text))
            return 2;

        Timings timings;
        if (!timeBoth({desktop, target, targetCaption, otherCaption, "swayinsertionbench", "wl-copy + swaymsg + wtype"},
                      text, pipeline(file), rounds, timings))
            return 1;
        std::printf("| %4lld KiB | %24s | %25s | %17.1fx |\n", static_cast<long long>(size >> 10),
                    qPrintable(summary(timings.ours)), qPrintable(summary(timings.shell)),
                    median(timings.shell) / median(timings.ours));
        std::fflush(stdout);
    }
    // Also ends wl-copy's copy in the background.
    desktop.clearClipboard();
    return 0;
}
