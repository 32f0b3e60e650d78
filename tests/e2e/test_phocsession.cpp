// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in a wlroots session without sway's IPC (a headless phoc,
// scripts/wayland.sh), as a user there starts it: natively on Wayland, with
// the windows through the foreign-toplevel protocol. "kodalin --insert" (what
// a key binding runs) asks it to insert into a native Wayland program; what
// arrives is compared byte for byte. (The sway session has test_swaysession.)
#include "kodalinhome.h"
#include "platform/desktop/wlrootsdesktop.h"
#include "targetprocess.h"
#include "waylandkodalin.h"
#include "waylandsession.h"

#include <QProcess>
#include <QTest>

#include <memory>

class TestPhocSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void inserts_data();
    void inserts();

private:

    KodalinHome m_home;
    QProcess m_kodalin;
};

void TestPhocSession::initTestCase()
{
    QVERIFY(m_home.create());
}

void TestPhocSession::cleanup()
{
    m_kodalin.kill();
    m_kodalin.waitForFinished(5000);
}

void TestPhocSession::inserts_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("page 3") << "3" << QStringLiteral("Third page äöü €\nDim x As Integer").toUtf8();
    QTest::newRow("page 5") << "5" << QByteArray("Page 5");
}

void TestPhocSession::inserts()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, expected);

    QString why;
    if (!WaylandSession::enterPhoc(&why))
        QSKIP(qPrintable(why));
    // The session's environment; Kodalin picks its own platform in it.
    QProcessEnvironment environment = m_home.environment(QProcessEnvironment::systemEnvironment());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    TargetProcess target(QString::fromLatin1(KodalinHome::targetCaption), QStringList(),
                         WaylandSession::nativeProgram());
    QVERIFY(target.waitUntilShown());
    WaylandKodalin::start(m_kodalin, environment, {QStringLiteral("--data-dir"), m_home.data()}, m_home.socket(),
                          WlrootsDesktop::Windows::ForeignToplevel);
    if (QTest::currentTestFailed())
        return;

    QString errors;
    QCOMPARE(WaylandKodalin::insert(what, environment, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QTRY_VERIFY(target.receivedSize() > 0);
    QCOMPARE(target.received(), expected);
}

QTEST_MAIN(TestPhocSession)
#include "test_phocsession.moc"
