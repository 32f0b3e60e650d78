// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <atomic>
#include <functional>

// Runs a piece of long work (a database check, a scan, a copy) on a thread
// of its own while the calling thread keeps handling its events: windows
// repaint, timers fire. run() returns when the work has ended and throws
// what the work threw, so the caller reads like a plain call.
//
// The work must not touch widgets, nor objects the calling thread may use
// meanwhile; what it needs is handed over before and read back after run().
// It is told through its flag when cancel() was asked for and decides
// itself how soon and how it ends.
class BackgroundTask : public QObject
{
    Q_OBJECT
public:
    using CancelFlag = std::atomic_bool;
    using Work = std::function<void(const CancelFlag &cancelRequested)>;

    explicit BackgroundTask(QObject *parent = nullptr);
    ~BackgroundTask() override;

    // One run at a time per task; a second one while the first runs throws
    // std::logic_error.
    void run(const Work &work);
    bool isRunning() const { return m_running; }
    bool cancelRequested() const { return m_cancel.load(); }

public Q_SLOTS:
    void cancel();

private:
    CancelFlag m_cancel{false};
    bool m_running = false;
};
