// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/busydialog.h"
#include "gui/dialogs/busytask.h"
#include "platform/runtimeerror.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// Waits for `flag` on the worker; the bound only turns a hang into a failure.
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

BusyDialog *shownDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<BusyDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

int busyDialogs()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<BusyDialog *>(widget) ? 1 : 0;
    return count;
}

} // namespace

// Long work as the user meets it: the work on a worker thread, the busy
// pointer, the window that appears after the delay, Cancel, and the
// program's other windows held off meanwhile.
class TestBusyTask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void windowAppearsAndCancelReachesTheWork();
    void withoutCancelTheWindowStays();
    void inputIsHeldOffWhileTheWorkRuns();
    void failureLeavesNothingBehind();

private:
    // Calls `step` from the event loop until it returns true.
    void whileRunning(std::function<bool()> step);

    QTimer m_poll;
    std::function<bool()> m_step;
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_button = nullptr;
    QLineEdit *m_edit = nullptr;
    QAction *m_shortcut = nullptr;
};

void TestBusyTask::initTestCase()
{
    m_poll.setInterval(0);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_step && m_step())
            m_poll.stop();
    });
}

void TestBusyTask::init()
{
    BusyTask::setDialogDelayMs(0);
    m_step = nullptr;
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_button = new QPushButton(QStringLiteral("Press"), m_window.get());
    m_edit = new QLineEdit(m_window.get());
    layout->addWidget(m_button);
    layout->addWidget(m_edit);
    m_shortcut = new QAction(m_window.get());
    m_shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_window->addAction(m_shortcut);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestBusyTask::cleanup()
{
    m_poll.stop();
    m_window.reset();
    BusyTask::setDialogDelayMs(1000);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(busyDialogs(), 0);
}

void TestBusyTask::whileRunning(std::function<bool()> step)
{
    m_step = std::move(step);
    m_poll.start();
}

void TestBusyTask::windowAppearsAndCancelReachesTheWork()
{
    QString text;
    bool modal = false;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    whileRunning([&] {
        BusyDialog *dialog = shownDialog();
        if (!dialog)
            return false;
        text = dialog->text();
        modal = dialog->windowModality() == Qt::ApplicationModal;
        pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        if (!dialog->cancelButton())
            return true;
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        return true;
    });
    bool sawCancel = false;
    const bool cancelled =
        BusyTask::run(m_window.get(), QStringLiteral("Searching the database..."), BusyTask::Cancel::Offered,
                      [&sawCancel](const BackgroundTask::CancelFlag &cancel) { sawCancel = waitFor(cancel); });
    QVERIFY(cancelled);
    QVERIFY(sawCancel);
    QCOMPARE(text, QStringLiteral("Searching the database..."));
    QVERIFY(modal);
    // Over the window the pointer says that Cancel still answers.
    QCOMPARE(pointer, Qt::BusyCursor);
}

void TestBusyTask::withoutCancelTheWindowStays()
{
    std::atomic_bool release{false};
    bool hasCancel = true;
    bool stayed = false;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    whileRunning([&] {
        BusyDialog *dialog = shownDialog();
        if (!dialog)
            return false;
        hasCancel = dialog->cancelButton() != nullptr;
        pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        // Neither Escape nor closing ends a window the work still needs.
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        stayed = dialog->isVisible();
        release = true;
        return true;
    });
    bool cancelSeen = true;
    const bool cancelled = BusyTask::run(m_window.get(), QStringLiteral("Compacting the database..."),
                                         BusyTask::Cancel::NotOffered,
                                         [&](const BackgroundTask::CancelFlag &cancel) {
                                             waitFor(release);
                                             cancelSeen = cancel.load();
                                         });
    QVERIFY(!cancelled);
    QVERIFY(!cancelSeen);
    QVERIFY(!hasCancel);
    QVERIFY(stayed);
    QCOMPARE(pointer, Qt::WaitCursor);
}

void TestBusyTask::inputIsHeldOffWhileTheWorkRuns()
{
    // Before the window appears, too.
    BusyTask::setDialogDelayMs(24 * 3600 * 1000);
    QSignalSpy clicks(m_button, &QPushButton::clicked);
    QSignalSpy shortcuts(m_shortcut, &QAction::triggered);
    std::atomic_bool release{false};
    bool noWindow = false;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    whileRunning([&] {
        noWindow = shownDialog() == nullptr;
        pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        QTest::mouseClick(m_button, Qt::LeftButton);
        QTest::keyClicks(m_edit, QStringLiteral("abc"));
        QTest::keyClick(m_window.get(), Qt::Key_K, Qt::ControlModifier);
        release = true;
        return true;
    });
    BusyTask::run(m_window.get(), QStringLiteral("Opening the database..."), BusyTask::Cancel::NotOffered,
                  [&release](const BackgroundTask::CancelFlag &) { waitFor(release); });
    QVERIFY(noWindow);
    QCOMPARE(pointer, Qt::WaitCursor);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(m_edit->text(), QString());
    QCOMPARE(shortcuts.count(), 0);

    // Afterwards the window takes input again.
    QTest::mouseClick(m_button, Qt::LeftButton);
    QTest::keyClicks(m_edit, QStringLiteral("abc"));
    QTest::keyClick(m_window.get(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(m_edit->text(), QStringLiteral("abc"));
    QCOMPARE(shortcuts.count(), 1);
}

void TestBusyTask::failureLeavesNothingBehind()
{
    QVERIFY(!BusyTask::isRunning());
    bool runningInside = false;
    try {
        BusyTask::run(m_window.get(), QStringLiteral("Backing up the database..."), BusyTask::Cancel::NotOffered,
                      [&runningInside](const BackgroundTask::CancelFlag &) {
                          runningInside = BusyTask::isRunning();
                          throw RuntimeError(3051, QStringLiteral("no permission"));
                      });
        QFAIL("the failure was lost");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 3051);
    }
    QVERIFY(runningInside);
    QVERIFY(!BusyTask::isRunning());
    QSignalSpy clicks(m_button, &QPushButton::clicked);
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(TestBusyTask)
#include "test_busytask.moc"
