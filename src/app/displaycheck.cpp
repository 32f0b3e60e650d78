// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/displaycheck.h"

#include <QStringList>

namespace {
const QString xcb = QStringLiteral("xcb");
const QString wayland = QStringLiteral("wayland");

const QString needs = QStringLiteral(
    "Kodalin is a desktop program: it needs an X11 display (DISPLAY), or a Wayland session "
    "(WAYLAND_DISPLAY) with XWayland.\n"
    "To try it without one, start it under a virtual display (package xvfb): xvfb-run -a kodalin");

QString noX11(const QString &display)
{
    return display.isEmpty() ? QStringLiteral("DISPLAY is not set")
                             : QStringLiteral("the X display \"%1\" cannot be opened").arg(display);
}

DisplayCheck::Verdict usable(const QString &platform = QString())
{
    return {true, platform, QString()};
}
} // namespace

DisplayCheck::Situation DisplayCheck::fromEnvironment(const QString &platformOption, const QString &displayOption)
{
    return {platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption,
            displayOption.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayOption,
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

DisplayCheck::Verdict DisplayCheck::check(const Situation &situation, const Probes &probes)
{
    const auto x11Ready = [&] { return !situation.display.isEmpty() && probes.x11Opens(situation.display); };
    // What keeps the Wayland session from being used; empty: nothing.
    const auto noWayland = [&]() -> QString {
        if (situation.wayland.isEmpty())
            return QStringLiteral("WAYLAND_DISPLAY is not set");
        if (!probes.waylandOpens(situation.wayland))
            return QStringLiteral("the Wayland display \"%1\" cannot be reached").arg(situation.wayland);
        if (!probes.hasPlugin(wayland))
            return QStringLiteral("the toolkit's Wayland plugin (qt6-wayland) is not installed");
        return QString();
    };
    const auto waylandReady = [&] { return noWayland().isEmpty(); };
    QStringList missing;
    if (situation.platform.isEmpty()) {
        if (x11Ready())
            return usable(situation.wayland.isEmpty() ? QString() : xcb);
        if (waylandReady())
            return usable(wayland);
        missing << noX11(situation.display);
        if (!situation.wayland.isEmpty())
            missing << noWayland();
        return {false, QString(), QStringLiteral("there is no display to show Kodalin on: ") + missing.join(QStringLiteral(" and "))
                                      + QStringLiteral(".\n") + needs};
    }
    // The toolkit tries a list of platforms in turn ("wayland;xcb"), each
    // maybe with options after a colon. Platforms without a display of
    // their own (offscreen, vnc ...) are the toolkit's to judge.
    const QStringList candidates = situation.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &candidate : candidates) {
        const QString name = candidate.section(QLatin1Char(':'), 0, 0);
        if (name == xcb) {
            if (x11Ready())
                return usable();
            missing << noX11(situation.display);
        } else if (name.startsWith(wayland)) {
            if (waylandReady())
                return usable();
            missing << noWayland();
        } else {
            return usable();
        }
    }
    missing.removeDuplicates();
    return {false, QString(),
            QStringLiteral("there is no display for the platform \"%1\": ").arg(situation.platform)
                + missing.join(QStringLiteral(" and ")) + QStringLiteral(".\n") + needs};
}
