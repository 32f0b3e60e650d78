// SPDX-License-Identifier: GPL-3.0-or-later
// The tray component against a real tray host: trayer runs on the test
// display, the icon docks into it, and xdotool clicks it like a user.
#include "gui/bar/systray.h"
#include "systrayeventlog.h"
#include "xdotool.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

void moveMouse(const QPoint &global)
{
    Xdotool::run({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// The X window Qt docks into the tray for an icon.
QList<QWidget *> dockedIconWindows()
{
    QList<QWidget *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("QSystemTrayIconSys"))
            result << widget;
    }
    return result;
}

} // namespace

class TestSysTrayX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void iconDocksWhenTheHostStarts();
    void clicksOnTheIconRaiseEvents();
    void restingMouseRaisesMove();
    void rightClickOpensTheMenuWithTheDefaultInBold();
    void exitFromTheMenuRemovesTheIcon();
    void cleanupTestCase();

private:
    QPoint iconCentre() const { return m_tray->findChild<QSystemTrayIcon *>()->geometry().center(); }
    void startTrayHost();

    QProcess m_trayer;
    std::unique_ptr<SysTray> m_tray;
};

void TestSysTrayX11::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!SysTray::isTrayAvailable(), "another tray host already runs on this display");
    m_tray = std::make_unique<SysTray>();
    m_tray->AddMenuItem(QStringLiteral("Open Kodalin"), QStringLiteral("open"), true);
    m_tray->AddMenuItem(QStringLiteral("Stay on top"), QStringLiteral("Top"));
    m_tray->AddMenuItem(QStringLiteral("-"));
    m_tray->AddMenuItem(QStringLiteral("Open Set-up Screen"), QStringLiteral("Setup"));
    m_tray->AddMenuItem(QStringLiteral("-"));
    m_tray->AddMenuItem(QStringLiteral("Exit Kodalin"), QStringLiteral("close"));
    m_tray->setToolTip(QStringLiteral("Kodalin"));
}

void TestSysTrayX11::startTrayHost()
{
    m_trayer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_trayer.start(QStringLiteral("trayer"),
                   {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                    QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                    QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
                    QStringLiteral("32")});
    QVERIFY2(m_trayer.waitForStarted(), qPrintable(m_trayer.errorString()));
}

void TestSysTrayX11::iconDocksWhenTheHostStarts()
{
    // Created before any host runs: the component works but is not docked.
    QVERIFY(!m_tray->isIconInTray());
    startTrayHost();
    QTRY_VERIFY_WITH_TIMEOUT(SysTray::isTrayAvailable(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_tray->isIconInTray(), 10000);
    QCOMPARE(dockedIconWindows().size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(dockedIconWindows().first()));
}

void TestSysTrayX11::clicksOnTheIconRaiseEvents()
{
    SysTrayEventLog log(*m_tray);
    moveMouse(iconCentre());
    const QString left = QStringLiteral("1"), middle = QStringLiteral("2"), right = QStringLiteral("3");
    // A press of another button between two left clicks keeps them from
    // being read as a double click, however quickly they follow.
    Xdotool::run({QStringLiteral("click"), left});
    Xdotool::run({QStringLiteral("click"), right});
    Xdotool::run({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
             QStringLiteral("40"), left});
    Xdotool::run({QStringLiteral("click"), middle}); // no event of its own
    Xdotool::run({QStringLiteral("click"), left});
    const QStringList expected{"down 1", "up 1",                       // left click
                               "down 2", "up 2",                       // right click
                               "down 1", "up 1", "double 1", "up 1",   // left double click
                               "down 1", "up 1"};                      // left click
    QTRY_COMPARE(log.lines, expected);
}

void TestSysTrayX11::restingMouseRaisesMove()
{
    QSignalSpy moves(m_tray.get(), &SysTray::SysTrayMouseMove);
    // Out, in and a motion within the icon, each seen by Qt before the next
    // (entering alone is no motion over it); then the pointer rests.
    QWidget *docked = dockedIconWindows().value(0);
    QVERIFY(docked);
    moveMouse(QPoint(10, 500));
    QTRY_VERIFY(!docked->underMouse());
    moveMouse(iconCentre() - QPoint(2, 0));
    QTRY_VERIFY(docked->underMouse());
    moveMouse(iconCentre());
    QTRY_VERIFY(moves.size() >= 1);
}

void TestSysTrayX11::rightClickOpensTheMenuWithTheDefaultInBold()
{
    // The owner's wiring: a right press on the icon shows the menu.
    QSignalSpy downs(m_tray.get(), &SysTray::SysTrayMouseDown);
    QSignalSpy clicks(m_tray.get(), &SysTray::MenuClick);
    const auto wiring = connect(m_tray.get(), &SysTray::SysTrayMouseDown, m_tray.get(), [this](int button) {
        if (button == 2)
            m_tray->ShowMenu();
    });
    moveMouse(iconCentre());
    Xdotool::run({QStringLiteral("click"), QStringLiteral("3")});
    QTRY_COMPARE(downs.size(), 1);
    QCOMPARE(downs.at(0).at(0).toInt(), 2);

    QMenu *menu = m_tray->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *open = menu->actions().at(0);
    QCOMPARE(menu->defaultAction(), open);
    QVERIFY(open->font().bold());
    QVERIFY(!menu->actions().at(1)->font().bold());

    // Choose "Open Set-up Screen" with the real mouse.
    const QPoint target = menu->mapToGlobal(menu->actionGeometry(menu->actions().at(3)).center());
    moveMouse(target);
    Xdotool::run({QStringLiteral("click"), QStringLiteral("1")});
    QTRY_COMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 3);
    QCOMPARE(clicks.at(0).at(1).toString(), QStringLiteral("Setup"));
    QTRY_VERIFY(!menu->isVisible());
    disconnect(wiring);
}

void TestSysTrayX11::exitFromTheMenuRemovesTheIcon()
{
    // As the Button Bar does on "Exit": drop the component inside MenuClick.
    QPointer<SysTray> tray = m_tray.get();
    connect(tray, &SysTray::MenuClick, tray, [this](int, const QString &key) {
        if (key == QLatin1String("close"))
            m_tray.reset();
    });
    m_tray->ShowMenu();
    QMenu *menu = m_tray->menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QPoint target = menu->mapToGlobal(menu->actionGeometry(menu->actions().at(5)).center());
    moveMouse(target);
    Xdotool::run({QStringLiteral("click"), QStringLiteral("1")});
    QTRY_VERIFY(tray.isNull());
    QTRY_VERIFY(dockedIconWindows().isEmpty());
}

void TestSysTrayX11::cleanupTestCase()
{
    m_tray.reset();
    if (m_trayer.state() != QProcess::NotRunning) {
        m_trayer.terminate();
        if (!m_trayer.waitForFinished(5000)) {
            m_trayer.kill();
            m_trayer.waitForFinished(5000);
        }
    }
    QTRY_VERIFY(!SysTray::isTrayAvailable());
}

QTEST_MAIN(TestSysTrayX11)
#include "test_systray_x11.moc"
