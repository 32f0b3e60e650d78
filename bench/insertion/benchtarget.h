// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the insertion benchmarks share: the target window process, waiting
// while the event loop runs, texts of a size, and the statistics.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <functional>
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

} // namespace InsertionBench
