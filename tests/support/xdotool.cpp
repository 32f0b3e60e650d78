// SPDX-License-Identifier: GPL-3.0-or-later
#include "xdotool.h"

#include <QProcess>
#include <QTest>

namespace Xdotool {

namespace {

struct Outcome
{
    bool succeeded = false;
    QStringList lines;
    QString failure;
};

Outcome execute(const QStringList &arguments, int timeoutMs, bool noneFoundIsFine = false)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    Outcome outcome;
    const QString command = QStringLiteral("xdotool ") + arguments.join(QLatin1Char(' '));
    if (!process.waitForFinished(timeoutMs)) {
        outcome.failure = process.state() == QProcess::NotRunning
                              ? QStringLiteral("%1: %2").arg(command, process.errorString())
                              : QStringLiteral("%1: did not finish within %2 ms").arg(command).arg(timeoutMs);
        process.kill();
        process.waitForFinished(1000);
        return outcome;
    }
    const QByteArray output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    outcome.lines = QString::fromLatin1(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A search that finds nothing exits with 1 and says nothing.
    const bool noneFound = noneFoundIsFine && process.exitCode() == 1 && output.isEmpty() && errors.isEmpty();
    outcome.succeeded = process.exitStatus() == QProcess::NormalExit && (process.exitCode() == 0 || noneFound);
    if (!outcome.succeeded)
        outcome.failure = QStringLiteral("%1: exit code %2: %3")
                              .arg(command)
                              .arg(process.exitCode())
                              .arg(QString::fromLocal8Bit(errors).trimmed());
    return outcome;
}

} // namespace

QStringList run(const QStringList &arguments, int timeoutMs)
{
    const Outcome outcome = execute(arguments, timeoutMs);
    if (!outcome.succeeded)
        QTest::qFail(qPrintable(outcome.failure), __FILE__, __LINE__);
    return outcome.lines;
}

QStringList visibleWindows(const QStringList &search)
{
    const Outcome outcome =
        execute(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + search, 10000, true);
    // Windows come and go while it looks; whoever waits for one fails in time.
    if (!outcome.succeeded)
        qWarning("%s", qPrintable(outcome.failure));
    return outcome.lines;
}

QStringList windowsTitled(const QString &title)
{
    return visibleWindows({QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
}

QStringList windowsOf(qint64 pid)
{
    return visibleWindows({QStringLiteral("--pid"), QString::number(pid)});
}

QString windowName(const QString &window)
{
    const Outcome outcome = execute({QStringLiteral("getwindowname"), window}, 10000);
    if (!outcome.succeeded)
        qWarning("%s", qPrintable(outcome.failure));
    return outcome.lines.value(0);
}

void pressReturn(const QString &window)
{
    const Outcome outcome = execute(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"), QStringLiteral("Return")},
        10000);
    if (!outcome.succeeded)
        qWarning("%s", qPrintable(outcome.failure));
}

void answerBox(const QString &title)
{
    const QStringList windows = windowsTitled(title);
    if (!windows.isEmpty())
        pressReturn(windows.first());
}

} // namespace Xdotool
