// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/waiter.h"
#include "fakeclock.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

class TestWaiter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void waits_data();
    void waits();
    void keepsHandlingEvents();
    void callsBackAfterTheWait_data();
    void callsBackAfterTheWait();
    void noCallBackOnceTheContextHasGone();
    void endsEarlyWhenOver_data();
    void endsEarlyWhenOver();
};

void TestWaiter::waits_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("atLeastMs");
    QTest::newRow("zero returns at once") << QTime(10, 0) << 0 << 0;
    QTest::newRow("negative returns at once") << QTime(10, 0) << -3 << 0;
    QTest::newRow("three seconds") << QTime(10, 0) << 3 << 3000;
    QTest::newRow("across midnight") << QTime(23, 59, 58) << 4 << 4000;
}

void TestWaiter::waits()
{
    QFETCH(QTime, start);
    QFETCH(int, seconds);
    QFETCH(int, atLeastMs);
    FakeClock clock(QDateTime(QDate(2026, 12, 31), start));
    clock.setStepMs(250); // every reading moves the clock on
    const QDateTime begin = clock.now();
    Waiter(clock).wait(seconds);
    const qint64 elapsed = begin.msecsTo(clock.now());
    QVERIFY2(elapsed >= atLeastMs, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed <= atLeastMs + 1000, qPrintable(QString::number(elapsed)));
}

void TestWaiter::keepsHandlingEvents()
{
    FakeClock clock;
    clock.setStepMs(100);
    bool handled = false;
    QTimer::singleShot(0, this, [&handled] { handled = true; });
    Waiter(clock).wait(2);
    QVERIFY(handled);
}

void TestWaiter::callsBackAfterTheWait_data()
{
    waits_data();
}

void TestWaiter::callsBackAfterTheWait()
{
    QFETCH(QTime, start);
    QFETCH(int, seconds);
    QFETCH(int, atLeastMs);
    FakeClock clock(QDateTime(QDate(2026, 12, 31), start));
    clock.setStepMs(250);
    const QDateTime begin = clock.now();
    QObject context;
    int calls = 0;
    QDateTime called;
    Waiter(clock).after(seconds, &context, [&] {
        ++calls;
        called = clock.now();
    });
    QCOMPARE(calls, 0); // not from inside the call
    QTRY_COMPARE(calls, 1);
    const qint64 elapsed = begin.msecsTo(called);
    QVERIFY2(elapsed >= atLeastMs, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed <= atLeastMs + 1500, qPrintable(QString::number(elapsed)));
    QTest::qWait(20);
    QCOMPARE(calls, 1);
}

void TestWaiter::noCallBackOnceTheContextHasGone()
{
    FakeClock clock;
    clock.setStepMs(250);
    auto context = std::make_unique<QObject>();
    bool called = false;
    Waiter(clock).after(2, context.get(), [&called] { called = true; });
    context.reset();
    QTest::qWait(50);
    QVERIFY(!called);
}

void TestWaiter::endsEarlyWhenOver_data()
{
    QTest::addColumn<bool>("blocking");
    QTest::newRow("wait") << true;
    QTest::newRow("after") << false;
}

void TestWaiter::endsEarlyWhenOver()
{
    QFETCH(bool, blocking);
    // A clock that stands still: only the user (a click) ends the wait.
    FakeClock clock;
    bool dismissed = false;
    QTimer::singleShot(10, this, [&dismissed] { dismissed = true; });
    bool ended = false;
    if (blocking) {
        Waiter(clock).wait(4, [&dismissed] { return dismissed; });
        ended = true;
    } else {
        QObject context;
        Waiter(clock).after(4, &context, [&ended] { ended = true; }, [&dismissed] { return dismissed; });
        QTRY_VERIFY(ended);
    }
    QVERIFY(ended);
    QVERIFY(dismissed);
}

QTEST_GUILESS_MAIN(TestWaiter)
#include "test_waiter.moc"
