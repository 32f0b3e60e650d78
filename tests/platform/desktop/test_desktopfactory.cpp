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
    QTest::addColumn<Kind>("expected");

    const QString sock = QStringLiteral("/run/user/1000/sway-ipc.1000.812.sock");
    QTest::newRow("X11 session") << "" << "" << false << Kind::X11;
    QTest::newRow("sway session") << "wayland-1" << sock << true << Kind::Wlroots;
    QTest::newRow("GNOME or KDE on Wayland: XWayland programs only") << "wayland-0" << "" << false << Kind::X11;
    QTest::newRow("SWAYSOCK left over from an ended session") << "wayland-1" << sock << false << Kind::X11;
    QTest::newRow("SWAYSOCK without a Wayland session") << "" << sock << true << Kind::X11;
}

void TestDesktopFactory::chooses()
{
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, swaySocket);
    QFETCH(bool, socketExists);
    QFETCH(Kind, expected);
    QCOMPARE(DesktopFactory::choose({waylandDisplay, swaySocket, socketExists}), expected);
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

    QFile file(socket);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    session = DesktopFactory::currentSession();
    QVERIFY(session.swaySocketExists);
    QCOMPARE(DesktopFactory::choose(session), Kind::Wlroots);
}

QTEST_GUILESS_MAIN(TestDesktopFactory)
#include "test_desktopfactory.moc"
