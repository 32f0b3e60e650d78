// SPDX-License-Identifier: GPL-3.0-or-later
#include "waylandsession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray swaymsg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("swaymsg"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        qWarning("swaymsg %s failed: %s", qPrintable(arguments.join(u' ')),
                 qPrintable(process.readAllStandardError() + process.errorString().toLocal8Bit()));
        return {};
    }
    return process.readAllStandardOutput();
}

QString focusedIn(const QJsonObject &node)
{
    if (node.value(QLatin1String("focused")).toBool() && node.contains(QLatin1String("shell")))
        return node.value(QLatin1String("name")).toString();
    for (const char *key : {"nodes", "floating_nodes"}) {
        for (const QJsonValue &child : node.value(QLatin1String(key)).toArray()) {
            const QString found = focusedIn(child.toObject());
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

}

namespace WaylandSession {

bool enter(QString *why)
{
    const QByteArray display = qgetenv("KODALIN_TEST_WAYLAND_DISPLAY");
    const QByteArray socket = qgetenv("KODALIN_TEST_SWAYSOCK");
    if (display.isEmpty() || socket.isEmpty()) {
        *why = QStringLiteral("no test sway session: run the tests through scripts/test.sh, or source "
                              "scripts/wayland.sh and call start_test_wayland first");
        return false;
    }
    qputenv("WAYLAND_DISPLAY", display);
    qputenv("SWAYSOCK", socket);
    qunsetenv("DISPLAY");
    // The session's own bus, or none: never the bus of the desktop the tests run on.
    if (hasTray())
        qputenv("DBUS_SESSION_BUS_ADDRESS", qgetenv("KODALIN_TEST_SESSION_BUS"));
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    return true;
}

bool hasTray()
{
    return !qEnvironmentVariableIsEmpty("KODALIN_TEST_SESSION_BUS");
}

bool enterPhoc(QString *why)
{
    const QByteArray display = qgetenv("KODALIN_TEST_PHOC_DISPLAY");
    if (display.isEmpty()) {
        *why = QStringLiteral("no test phoc session: run the tests through scripts/test.sh, or source "
                              "scripts/wayland.sh and call start_test_wayland first");
        return false;
    }
    qputenv("WAYLAND_DISPLAY", display);
    qunsetenv("SWAYSOCK");
    qunsetenv("DISPLAY");
    return true;
}

QProcessEnvironment nativeProgram()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

QProcessEnvironment xwaylandProgram()
{
    const QString display = qEnvironmentVariable("KODALIN_TEST_XWAYLAND_DISPLAY");
    if (display.isEmpty())
        return {};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

QString focusedCaption()
{
    return focusedIn(QJsonDocument::fromJson(swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")})).object());
}

bool focus(const QString &caption)
{
    return command(QStringLiteral("[title=\"^%1$\"] focus").arg(QRegularExpression::escape(caption)));
}

bool command(const QString &command)
{
    const QByteArray reply = swaymsg({command});
    return QJsonDocument::fromJson(reply).array().at(0).toObject().value(QLatin1String("success")).toBool();
}

QByteArray paste(bool *offered)
{
    QProcess wlPaste;
    wlPaste.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
    [&] { QTRY_VERIFY_WITH_TIMEOUT(wlPaste.state() == QProcess::NotRunning, 20000); }();
    if (offered)
        *offered = wlPaste.exitStatus() == QProcess::NormalExit && wlPaste.exitCode() == 0;
    return wlPaste.readAllStandardOutput();
}

} // namespace WaylandSession
