// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own windows in a sway session, natively on Wayland (where a
// program can neither place its windows nor learn where they are): placed,
// focused and found through sway on a real (headless) sway, also when asked
// for before sway has shown the window.
#include "platform/desktop/wlrootsdesktop.h"
#include "waylandsession.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

class TestWlrootsOwnWindows : public QObject
{
    Q_OBJECT
public:
    explicit TestWlrootsOwnWindows(const QString &noSession)
        : m_noSession(noSession)
    {
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void placedWhereAskedAndFollowed();
    void placedAtThePointer();
    void activatedOnceShown();
    void othersWindowsAreNotOurs();

private:
    // A window of ours, just shown: sway does not have it yet. Framed, sway
    // draws a title bar and a border around it.
    QWidget *show(const QString &title, bool framed = true);

    QString m_noSession;
    std::unique_ptr<WlrootsDesktop> m_desktop;
    std::unique_ptr<QWidget> m_window;
};

void TestWlrootsOwnWindows::initTestCase()
{
    if (!m_noSession.isEmpty())
        QSKIP(qPrintable(m_noSession));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TestWlrootsOwnWindows::init()
{
    m_desktop = std::make_unique<WlrootsDesktop>();
}

void TestWlrootsOwnWindows::cleanup()
{
    m_window.reset();
    m_desktop.reset();
}

QWidget *TestWlrootsOwnWindows::show(const QString &title, bool framed)
{
    m_window = std::make_unique<QWidget>(nullptr, framed ? Qt::Window : Qt::Window | Qt::FramelessWindowHint);
    m_window->setWindowTitle(title);
    m_window->setFixedSize(300, 200);
    m_window->show();
    return m_window.get();
}

void TestWlrootsOwnWindows::placedWhereAskedAndFollowed()
{
    QWidget *window = show(QStringLiteral("Own window placed"));
    QVERIFY(m_desktop->placeOwnWindow(window->winId(), QPoint(321, 234)));
    QTRY_COMPARE(m_desktop->ownWindowPosition(window->winId()), std::optional<QPoint>(QPoint(321, 234)));
    // The user drags it: Qt does not learn where to, sway tells.
    const WindowId container = m_desktop->findWindow(window->windowTitle());
    QVERIFY(container);
    QVERIFY(WaylandSession::command(QStringLiteral("[con_id=%1] move absolute position 500 300").arg(container)));
    QTRY_COMPARE(m_desktop->ownWindowPosition(window->winId()), std::optional<QPoint>(QPoint(500, 300)));
}

void TestWlrootsOwnWindows::placedAtThePointer()
{
    QVERIFY(WaylandSession::command(QStringLiteral("seat * cursor set 700 600")));
    QWidget *window = show(QStringLiteral("Own window at the pointer"), false);
    QVERIFY(m_desktop->placeOwnWindow(window->winId(), std::nullopt));
    // Centred on it (as the picker, without a frame).
    QTRY_COMPARE(m_desktop->ownWindowPosition(window->winId()), std::optional<QPoint>(QPoint(550, 500)));
}

void TestWlrootsOwnWindows::activatedOnceShown()
{
    QWidget *window = show(QStringLiteral("Own window activated"));
    m_desktop->activateWindow(window->winId());
    QTRY_COMPARE(WaylandSession::focusedCaption(), window->windowTitle());
}

void TestWlrootsOwnWindows::othersWindowsAreNotOurs()
{
    // Not one of our windows: nothing to place, no position to tell.
    QVERIFY(!m_desktop->placeOwnWindow(WindowId(123456789), QPoint(10, 10)));
    QCOMPARE(m_desktop->ownWindowPosition(WindowId(123456789)), std::nullopt);
}

int main(int argc, char **argv)
{
    // Our windows must be sway's: natively on Wayland, in the test session.
    QString why;
    if (WaylandSession::enter(&why))
        qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication application(argc, argv);
    TestWlrootsOwnWindows test(why);
    return QTest::qExec(&test, argc, argv);
}

#include "test_wlrootsownwindows.moc"
