// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A targetwindow process (tools/targetwindow): a window with the given
// caption that takes pastes, appends each to a file of its own and reports
// it. Killed when dropped.
class TargetProcess
{
public:
    // Starts it at once; options as targetwindow takes them (--read-only, ...).
    explicit TargetProcess(const QString &caption, const QStringList &options = {},
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~TargetProcess();
    TargetProcess(const TargetProcess &) = delete;
    TargetProcess &operator=(const TargetProcess &) = delete;

    // Waits, running the event loop, until its window is shown.
    bool waitUntilShown(int timeoutMs = 20000);
    // Waits for the first paste report without running our event loop: a
    // transfer that still needed us would stall, and the report never come.
    bool waitForPasteWithoutServing(int timeoutMs);
    // Kills it and waits until it has gone; nothing when it has already.
    void stop();

    const QString &caption() const { return m_caption; }
    quint64 id() const { return m_id; }
    int pastes() const { return m_pastes; }
    // Everything pasted so far, in order; the pastes from a byte offset on.
    QByteArray received() const { return receivedFrom(0); }
    QByteArray receivedFrom(qint64 offset) const;
    qint64 receivedSize() const;
    QProcess &process() { return m_process; }

private:
    void readReports();

    QString m_caption;
    QTemporaryDir m_dir;
    QString m_out;
    QProcess m_process;
    quint64 m_id = 0;
    int m_pastes = 0;
    bool m_stopping = false;
};
