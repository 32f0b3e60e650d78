// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/backgroundtask.h"
#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Waits for `flag` on the worker; a bound far beyond any test run turns a
// loop that never ran into a failure instead of a hang.
bool waitFor(const std::atomic_bool &flag)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!flag.load()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

class TestBackgroundTask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eventsAreHandledWhileTheWorkRuns();
    void failuresArriveAsThrown();
    void cancelReachesTheWork();
    void oneRunAtATime();
};

// The work can only end after a timer of the calling thread has fired.
void TestBackgroundTask::eventsAreHandledWhileTheWorkRuns()
{
    BackgroundTask task;
    std::atomic_bool timerFired{false};
    QThread *workThread = nullptr;
    bool runningSeenByTimer = false;
    QTimer::singleShot(0, this, [&] {
        runningSeenByTimer = task.isRunning();
        timerFired = true;
    });
    bool sawTimer = false;
    task.run([&](const BackgroundTask::CancelFlag &) {
        workThread = QThread::currentThread();
        sawTimer = waitFor(timerFired);
    });
    QVERIFY(sawTimer);
    QVERIFY(runningSeenByTimer);
    QVERIFY(workThread != nullptr);
    QVERIFY(workThread != QThread::currentThread());
    QVERIFY(!task.isRunning());
}

void TestBackgroundTask::failuresArriveAsThrown()
{
    BackgroundTask task;
    try {
        task.run([](const BackgroundTask::CancelFlag &) {
            throw RuntimeError(3049, QStringLiteral("damaged"), QStringLiteral("db"));
        });
        QFAIL("the failure was lost");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 3049);
        QCOMPARE(e.description(), QStringLiteral("damaged"));
        QCOMPARE(e.source(), QStringLiteral("db"));
    }
    QVERIFY(!task.isRunning());
    // The task is ready for the next run.
    int value = 0;
    task.run([&value](const BackgroundTask::CancelFlag &) { value = 7; });
    QCOMPARE(value, 7);
}

void TestBackgroundTask::cancelReachesTheWork()
{
    BackgroundTask task;
    QTimer::singleShot(0, &task, &BackgroundTask::cancel);
    bool seen = false;
    task.run([&seen](const BackgroundTask::CancelFlag &cancel) { seen = waitFor(cancel); });
    QVERIFY(seen);
    QVERIFY(task.cancelRequested());
    // A new run starts without the old request.
    bool cancelledAtStart = true;
    task.run([&](const BackgroundTask::CancelFlag &cancel) { cancelledAtStart = cancel.load(); });
    QVERIFY(!cancelledAtStart);
    QVERIFY(!task.cancelRequested());
}

void TestBackgroundTask::oneRunAtATime()
{
    BackgroundTask task;
    std::atomic_bool tried{false};
    bool refused = false;
    QTimer::singleShot(0, this, [&] {
        try {
            task.run([](const BackgroundTask::CancelFlag &) {});
        } catch (const std::logic_error &) {
            refused = true;
        }
        tried = true;
    });
    task.run([&tried](const BackgroundTask::CancelFlag &) { waitFor(tried); });
    QVERIFY(refused);
}

QTEST_GUILESS_MAIN(TestBackgroundTask)
#include "test_backgroundtask.moc"
