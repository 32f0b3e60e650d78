// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktopfactory.h"

#include <QTemporaryDir>
#include <QTest>

using Kind = DesktopFactory::Kind;

class TestDesktopFactory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chooses_data();
    void chooses();
    void readsTheSession();
};

void TestDesktopFactory::chooses_data()
{
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("swaySocket");
    QTest::addColumn<bool>("socketExists");
    QTest::addColumn<bool>("toplevelProtocols");
    QTest::addColumn<Kind>("expected");

    const QString sock = QStringLiteral("/run/user/1000/sway-ipc.1000.812.sock");
    QTest::newRow("X11 session") << "" << "" << false << false << Kind::X11;
    QTest::newRow("sway session") << "wayland-1" << sock << true << false << Kind::Wlroots;
    QTest::newRow("sway's IPC before the foreign-toplevel protocol") << "wayland-1" << sock << true << true
                                                                     << Kind::Wlroots;
    QTest::newRow("other wlroots compositor") << "wayland-1" << "" << false << true << Kind::WlrootsToplevel;
    QTest::newRow("GNOME or KDE on Wayland: XWayland programs only") << "wayland-0" << "" << false << false
                                                                     << Kind::X11;
    QTest::newRow("SWAYSOCK left over from an ended session") << "wayland-1" << sock << false << false << Kind::X11;
    QTest::newRow("SWAYSOCK left over in another wlroots session") << "wayland-1" << sock << false << true
                                                                   << Kind::WlrootsToplevel;
    QTest::newRow("SWAYSOCK without a Wayland session") << "" << sock << true << false << Kind::X11;
    QTest::newRow("the protocols without a Wayland session") << "" << "" << false << true << Kind::X11;
}

void TestDesktopFactory::chooses()
{
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, swaySocket);
    QFETCH(bool, socketExists);
    QFETCH(bool, toplevelProtocols);
    QFETCH(Kind, expected);
    QCOMPARE(DesktopFactory::choose({waylandDisplay, swaySocket, socketExists, toplevelProtocols}), expected);
}

void TestDesktopFactory::readsTheSession()
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("sway-ipc.sock"));
    qputenv("WAYLAND_DISPLAY", "wayland-7");
    qputenv("SWAYSOCK", socket.toLocal8Bit());
    DesktopFactory::Session session = DesktopFactory::currentSession();
    QCOMPARE(session.waylandDisplay, QStringLiteral("wayland-7"));
    QCOMPARE(session.swaySocket, socket);
    QVERIFY(!session.swaySocketExists);
    // No compositor answers there.
    QVERIFY(!session.toplevelProtocols);
    QCOMPARE(DesktopFactory::choose(session), Kind::X11);

    QFile file(socket);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    session = DesktopFactory::currentSession();
    QVERIFY(session.swaySocketExists);
    QCOMPARE(DesktopFactory::choose(session), Kind::Wlroots);
}

QTEST_GUILESS_MAIN(TestDesktopFactory)
#include "test_desktopfactory.moc"
