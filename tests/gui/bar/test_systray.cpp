// SPDX-License-Identifier: GPL-3.0-or-later
// The tray component where no tray host runs (offscreen): menu, tooltip,
// icon and events all work through the component's own interface.
#include "gui/bar/systray.h"
#include "systrayeventlog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)

namespace {

// The Button Bar's tray menu.
void addBarItems(SysTray &tray)
{
    tray.AddMenuItem(QStringLiteral("Open Kodalin"), QStringLiteral("open"), true);
    tray.AddMenuItem(QStringLiteral("Stay on top"), QStringLiteral("Top"));
    tray.AddMenuItem(QStringLiteral("-"));
    tray.AddMenuItem(QStringLiteral("Open Set-up Screen"), QStringLiteral("Setup"));
    tray.AddMenuItem(QStringLiteral("-"));
    tray.AddMenuItem(QStringLiteral("Exit Kodalin"), QStringLiteral("close"));
}

QAction *item(const SysTray &tray, int index)
{
    return tray.menu()->findChild<QAction *>(QStringLiteral("mnuSysTray%1").arg(index));
}

QSystemTrayIcon *trayIcon(const SysTray &tray)
{
    return tray.findChild<QSystemTrayIcon *>();
}

QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

class TestSysTray : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void worksWithoutATray();
    void toolTipReachesTheIcon();
    void iconHandleReachesTheIcon();
    void menuMirrorsTheItems();
    void removalUpdatesTheMenu();
    void menuClickReportsIndexAndKey_data();
    void menuClickReportsIndexAndKey();
    void showMenuMarksTheDefaultItem_data();
    void showMenuMarksTheDefaultItem();
    void showMenuWithoutItemsShowsNothing();
    void clickInThePoppedUpMenu();
    void mouseMessagesRaiseEvents_data();
    void mouseMessagesRaiseEvents();
    void activationsRaiseEvents_data();
    void activationsRaiseEvents();
    void ownerMayDropTheComponentFromAMenuClick();
    void ownerMayDropTheComponentFromAnIconClick();
    void destructionRemovesTheIcon();
};

void TestSysTray::worksWithoutATray()
{
    SysTray tray;
    QVERIFY(!SysTray::isTrayAvailable());
    QVERIFY(!tray.isIconInTray());
    QCOMPARE(tray.objectName(), QStringLiteral("frmSysTray"));
    QCOMPARE(tray.menu()->objectName(), QStringLiteral("mnuPopup"));
    // The icon is asked into the tray from the start, ready for a host.
    QVERIFY(trayIcon(tray)->isVisible());
    QVERIFY(!trayIcon(tray)->icon().isNull());
    QCOMPARE(tray.ToolTip(), QCoreApplication::applicationName());
}

void TestSysTray::toolTipReachesTheIcon()
{
    SysTray tray;
    tray.setToolTip(QStringLiteral("Kodalin"));
    QCOMPARE(tray.ToolTip(), QStringLiteral("Kodalin"));
    QCOMPARE(trayIcon(tray)->toolTip(), QStringLiteral("Kodalin"));

    const QString long100 = QString(100, u'k');
    tray.setProperty("ToolTip", long100);
    QCOMPARE(tray.ToolTip(), QString(63, u'k'));
    QCOMPARE(trayIcon(tray)->toolTip(), QString(63, u'k'));
}

void TestSysTray::iconHandleReachesTheIcon()
{
    SysTray tray;
    const QIcon red = colourIcon(Qt::red);
    tray.setIconHandle(red);
    QCOMPARE(tray.IconHandle().cacheKey(), red.cacheKey());
    QCOMPARE(trayIcon(tray)->icon().cacheKey(), red.cacheKey());
    const QIcon blue = colourIcon(Qt::blue);
    tray.setIconHandle(blue);
    QCOMPARE(trayIcon(tray)->icon().cacheKey(), blue.cacheKey());
}

void TestSysTray::menuMirrorsTheItems()
{
    SysTray tray;
    addBarItems(tray);
    const QList<QAction *> actions = tray.menu()->actions();
    QCOMPARE(actions.size(), 6);
    const QStringList texts{"Open Kodalin", "Stay on top", "", "Open Set-up Screen", "", "Exit Kodalin"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(actions[i], item(tray, i));
        QCOMPARE(actions[i]->text(), texts[i]);
        QCOMPARE(actions[i]->isSeparator(), i == 2 || i == 4);
        QVERIFY(actions[i]->isVisible());
        QVERIFY(actions[i]->isEnabled());
    }
    QCOMPARE(tray.DefaultMenuIndex(), 0);

    tray.EnableMenuItem(1, false);
    QVERIFY(!item(tray, 1)->isEnabled());
    tray.EnableMenuItem(6, false); // beyond the menu: nothing
    QCOMPARE(tray.menu()->actions().size(), 6);
    tray.EnableMenuItem(1, true);
    QVERIFY(item(tray, 1)->isEnabled());
}

void TestSysTray::removalUpdatesTheMenu()
{
    SysTray tray;
    addBarItems(tray);
    QCOMPARE(tray.RemoveMenuItem(1), 1);
    QCOMPARE(tray.menu()->actions().size(), 5);
    QVERIFY(item(tray, 1)->isSeparator());
    QCOMPARE(item(tray, 2)->text(), QStringLiteral("Open Set-up Screen"));
    QVERIFY(!item(tray, 2)->isSeparator());
    QCOMPARE(item(tray, 4)->text(), QStringLiteral("Exit Kodalin"));
    QVERIFY(!item(tray, 5));

    QCOMPARE(tray.RemoveMenuItem(0), 0);
    QCOMPARE(tray.menu()->actions().size(), 5);
    QCOMPARE(item(tray, 0)->text(), QString());
    QVERIFY(item(tray, 0)->isVisible());

    QCOMPARE(tray.RemoveMenuItem(5), -1);
    QCOMPARE(tray.menu()->actions().size(), 5);
}

void TestSysTray::menuClickReportsIndexAndKey_data()
{
    QTest::addColumn<int>("removeFirst"); // -1: none
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("event");
    QTest::newRow("first") << -1 << 0 << "menu 0 open";
    QTest::newRow("set-up") << -1 << 3 << "menu 3 Setup";
    QTest::newRow("last") << -1 << 5 << "menu 5 close";
    QTest::newRow("key moved down by a removal") << 1 << 4 << "menu 4 close";
    QTest::newRow("emptied first keeps its key") << 0 << 0 << "menu 0 open";
}

void TestSysTray::menuClickReportsIndexAndKey()
{
    QFETCH(int, removeFirst);
    QFETCH(int, index);
    QFETCH(QString, event);
    SysTray tray;
    addBarItems(tray);
    if (removeFirst >= 0)
        tray.RemoveMenuItem(removeFirst);
    SysTrayEventLog log(tray);
    item(tray, index)->trigger();
    QCOMPARE(log.lines, QStringList{event});
}

void TestSysTray::showMenuMarksTheDefaultItem_data()
{
    QTest::addColumn<int>("setDefault"); // -2: leave as added
    QTest::addColumn<int>("remove");     // -1: none
    QTest::addColumn<int>("bold");       // -1: no default item shown
    QTest::newRow("added as default") << -2 << -1 << 0;
    QTest::newRow("set to 3") << 3 << -1 << 3;
    QTest::newRow("set beyond falls back to 0") << 9 << -1 << 0;
    QTest::newRow("left behind by a removal") << 5 << 2 << -1;
}

void TestSysTray::showMenuMarksTheDefaultItem()
{
    QFETCH(int, setDefault);
    QFETCH(int, remove);
    QFETCH(int, bold);
    SysTray tray;
    addBarItems(tray);
    if (setDefault != -2)
        tray.setDefaultMenuIndex(setDefault);
    if (remove >= 0)
        tray.RemoveMenuItem(remove);

    tray.ShowMenu();
    QTRY_VERIFY(tray.menu()->isVisible());
    QCOMPARE(tray.menu()->defaultAction(), bold >= 0 ? item(tray, bold) : nullptr);
    const QList<QAction *> actions = tray.menu()->actions();
    for (int i = 0; i < actions.size(); ++i)
        QCOMPARE(actions[i]->font().bold(), i == bold);
    tray.menu()->hide();
}

void TestSysTray::showMenuWithoutItemsShowsNothing()
{
    SysTray tray;
    tray.ShowMenu();
    QVERIFY(!tray.menu()->isVisible());
    tray.AddMenuItem(QStringLiteral("Only"), QStringLiteral("only"));
    tray.ShowMenu();
    QTRY_VERIFY(tray.menu()->isVisible());
    tray.menu()->hide();
}

void TestSysTray::clickInThePoppedUpMenu()
{
    SysTray tray;
    addBarItems(tray);
    SysTrayEventLog log(tray);
    tray.ShowMenu();
    QMenu *menu = tray.menu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item(tray, 3)).center());
    QCOMPARE(log.lines, QStringList{"menu 3 Setup"});
    QTRY_VERIFY(!menu->isVisible());
}

void TestSysTray::mouseMessagesRaiseEvents_data()
{
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<bool>("asTwips");
    QTest::addColumn<QStringList>("events");
    const QList<int> all{512, 513, 514, 515, 516, 517, 518};
    const QStringList allEvents{"move", "down 1", "up 1", "double 1", "down 2", "up 2", "double 2"};
    QTest::newRow("message numbers") << all << false << allEvents;
    QList<int> twips;
    for (int m : all)
        twips << m * 15;
    QTest::newRow("twips") << twips << true << allEvents;
    QTest::newRow("others raise nothing") << QList<int>{0, 511, 519, 520, 1024} << false << QStringList();
    QTest::newRow("twips between pixels") << QList<int>{7681, 7694, 7700} << true << QStringList();
}

void TestSysTray::mouseMessagesRaiseEvents()
{
    QFETCH(QList<int>, messages);
    QFETCH(bool, asTwips);
    QFETCH(QStringList, events);
    SysTray tray;
    SysTrayEventLog log(tray);
    for (int m : messages) {
        if (asTwips)
            tray.receiveMouseMoveTwips(m);
        else
            tray.receiveMouseMessage(m);
    }
    QCOMPARE(log.lines, events);
}

void TestSysTray::activationsRaiseEvents_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("Trigger") << QSystemTrayIcon::Trigger << QStringList{"down 1", "up 1"};
    QTest::newRow("DoubleClick") << QSystemTrayIcon::DoubleClick << QStringList{"double 1", "up 1"};
    QTest::newRow("Context") << QSystemTrayIcon::Context << QStringList{"down 2", "up 2"};
    QTest::newRow("MiddleClick") << QSystemTrayIcon::MiddleClick << QStringList();
    QTest::newRow("Unknown") << QSystemTrayIcon::Unknown << QStringList();
}

void TestSysTray::activationsRaiseEvents()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(QStringList, events);
    SysTray tray;
    SysTrayEventLog log(tray);
    Q_EMIT trayIcon(tray)->activated(reason);
    QCOMPARE(log.lines, events);
}

void TestSysTray::ownerMayDropTheComponentFromAMenuClick()
{
    // The tray's "Exit" makes the owner drop the component while the menu is
    // still delivering the click.
    auto *tray = new SysTray;
    addBarItems(*tray);
    QPointer<QMenu> menu = tray->menu();
    QPointer<QSystemTrayIcon> icon = trayIcon(*tray);
    QString key;
    connect(tray, &SysTray::MenuClick, tray, [&key, tray](int, const QString &k) {
        key = k;
        delete tray;
    });
    tray->ShowMenu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(5)).center());
    QCOMPARE(key, QStringLiteral("close"));
    QTRY_VERIFY(menu.isNull());
    QTRY_VERIFY(icon.isNull());
}

void TestSysTray::ownerMayDropTheComponentFromAnIconClick()
{
    auto *tray = new SysTray;
    QPointer<QSystemTrayIcon> icon = trayIcon(*tray);
    int downs = 0;
    connect(tray, &SysTray::SysTrayMouseDown, tray, [&downs, tray](int) {
        ++downs;
        delete tray;
    });
    Q_EMIT icon->activated(QSystemTrayIcon::Trigger);
    QCOMPARE(downs, 1); // no "up" from a dropped component
    QTRY_VERIFY(icon.isNull());
}

void TestSysTray::destructionRemovesTheIcon()
{
    auto tray = std::make_unique<SysTray>();
    addBarItems(*tray);
    QPointer<QSystemTrayIcon> icon = trayIcon(*tray);
    QPointer<QMenu> menu = tray->menu();
    tray.reset();
    QVERIFY(icon.isNull());
    QVERIFY(menu.isNull());
}

QTEST_MAIN(TestSysTray)
#include "test_systray.moc"
