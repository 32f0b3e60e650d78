// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real program in a test Wayland session, started and asked as a user
// there would: through its command line and the compositor.
#include "platform/desktop/wlrootsdesktop.h"
#include "platform/runtimeerror.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>

namespace WaylandKodalin {

inline QString program()
{
    return qEnvironmentVariable("KODALIN_BINARY_DIR") + QStringLiteral("/src/kodalin");
}

// Whether a running Kodalin answers on this socket.
inline bool answers(const QString &socketPath)
{
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    return probe.waitForConnected(1000);
}

// Starts Kodalin with `arguments`. It asks which database to load (Enter:
// the default one), and is ready once it answers on `socket`, after the
// splash; the box is answered as a user would, through the compositor
// (whose windows come from `windows`).
inline void start(QProcess &kodalin, const QProcessEnvironment &environment, const QStringList &arguments,
                  const QString &socket, WlrootsDesktop::Windows windows)
{
    kodalin.setProcessEnvironment(environment);
    kodalin.setProcessChannelMode(QProcess::ForwardedChannels);
    kodalin.start(program(), arguments);
    QVERIFY(kodalin.waitForStarted());
    WlrootsDesktop desktop(windows);
    QElapsedTimer waited;
    waited.start();
    while (!answers(socket) && waited.elapsed() < 30000) {
        if (desktop.findWindow(QStringLiteral("Database Maintaince"))) {
            try {
                desktop.appActivate(QStringLiteral("Database Maintaince"));
                desktop.sendKeys(QStringLiteral("~"), true);
            } catch (const RuntimeError &error) {
                qWarning("answering the database question: %s", qPrintable(error.description()));
            }
        }
        QTest::qWait(200);
    }
    QVERIFY(answers(socket));
}

// Runs "kodalin --insert WHAT": its exit code (-1 when it crashed), its
// messages in `errors`.
inline int insert(const QString &what, const QProcessEnvironment &environment, QString *errors)
{
    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(program(), {QStringLiteral("--insert"), what});
    client.waitForFinished(60000);
    *errors = QString::fromLocal8Bit(client.readAllStandardError());
    return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
}

} // namespace WaylandKodalin
