// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/backgroundtask.h"

#include <QEventLoop>
#include <QThread>

#include <exception>
#include <memory>
#include <stdexcept>

BackgroundTask::BackgroundTask(QObject *parent)
    : QObject(parent)
{
}

BackgroundTask::~BackgroundTask() = default;

void BackgroundTask::run(const Work &work)
{
    if (m_running)
        throw std::logic_error("BackgroundTask::run: the task is already running");
    m_running = true;
    m_cancel = false;
    std::exception_ptr failure;
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([this, &work, &failure] {
        try {
            work(m_cancel);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // Queued: the loop ends in this thread, once it runs.
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    if (!thread->isFinished()) {
        // The application is quitting, which ends every event loop at once:
        // ask the work to stop and let it end before anything it uses goes.
        m_cancel = true;
    }
    thread->wait();
    m_running = false;
    if (failure)
        std::rethrow_exception(failure);
}

void BackgroundTask::cancel()
{
    m_cancel = true;
}
