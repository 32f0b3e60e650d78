// SPDX-License-Identifier: GPL-3.0-or-later
#include "targetprocess.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

TargetProcess::TargetProcess(const QString &caption, const QStringList &options,
                             const QProcessEnvironment &environment)
    : m_caption(caption)
    , m_out(m_dir.filePath(QStringLiteral("pasted.txt")))
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readReports(); });
    QObject::connect(&m_process, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
        if (!m_stopping)
            qWarning("targetwindow ended early: exit code %d%s", code, status == QProcess::CrashExit ? ", crashed" : "");
    });
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(qEnvironmentVariable("KODALIN_BINARY_DIR") + QStringLiteral("/tools/targetwindow/targetwindow"),
                    QStringList{QStringLiteral("--caption"), caption, QStringLiteral("--out"), m_out} + options);
}

TargetProcess::~TargetProcess()
{
    stop();
}

void TargetProcess::readReports()
{
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine().trimmed();
        if (line.startsWith("ready "))
            m_id = line.mid(6).toULongLong(nullptr, 16);
        else if (line.startsWith("pasted "))
            ++m_pastes;
    }
}

bool TargetProcess::waitUntilShown(int timeoutMs)
{
    // Stops early when the process ends: it will not show one then.
    const bool settled = QTest::qWaitFor([this] { return m_id != 0 || m_process.state() == QProcess::NotRunning; },
                                         timeoutMs);
    if (m_id == 0 && settled)
        qWarning("targetwindow showed no window: %s", qPrintable(m_process.errorString()));
    else if (m_id == 0)
        qWarning("targetwindow showed no window within %d ms", timeoutMs);
    return m_id != 0;
}

bool TargetProcess::waitForPasteWithoutServing(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (m_pastes == 0 && waited.elapsed() < timeoutMs)
        m_process.waitForReadyRead(static_cast<int>(timeoutMs - waited.elapsed()));
    return m_pastes > 0;
}

void TargetProcess::stop()
{
    m_stopping = true;
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

QByteArray TargetProcess::receivedFrom(qint64 offset) const
{
    QFile file(m_out);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<no output file>");
    return file.seek(offset) ? file.readAll() : QByteArray();
}

qint64 TargetProcess::receivedSize() const
{
    return QFileInfo(m_out).size();
}
