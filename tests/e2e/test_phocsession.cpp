// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in a wlroots session without sway's IPC (a headless phoc,
// scripts/wayland.sh), as a user there starts it: natively on Wayland, with
// the windows through the foreign-toplevel protocol. "kodalin --insert" (what
// a key binding runs) asks it to insert into a native Wayland program; what
// arrives is compared byte for byte. (The sway session has test_swaysession.)
#include "kodalinhome.h"
#include "platform/desktop/wlrootsdesktop.h"
#include "platform/runtimeerror.h"
#include "targetprocess.h"
#include "waylandsession.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

QString program()
{
    return qEnvironmentVariable("KODALIN_BINARY_DIR") + QStringLiteral("/src/kodalin");
}

bool answers(const QString &socketPath)
{
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    return probe.waitForConnected(1000);
}


}

class TestPhocSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void inserts_data();
    void inserts();

private:
    void startKodalin(const QProcessEnvironment &environment);
    int insert(const QString &what, const QProcessEnvironment &environment, QString *errors);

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

void TestPhocSession::startKodalin(const QProcessEnvironment &environment)
{
    m_kodalin.setProcessEnvironment(environment);
    m_kodalin.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kodalin.start(program(), {QStringLiteral("--data-dir"), m_home.data()});
    QVERIFY(m_kodalin.waitForStarted());
    // It asks which database to load (Enter: the default one), and is ready
    // once it answers on its socket, after the splash. The box is answered
    // as a user would, through the compositor.
    WlrootsDesktop desktop(WlrootsDesktop::Windows::ForeignToplevel);
    QElapsedTimer waited;
    waited.start();
    while (!answers(m_home.socket()) && waited.elapsed() < 30000) {
        if (desktop.findWindow(QStringLiteral("Database Maintaince"))) {
            try {
                desktop.appActivate(QStringLiteral("Database Maintaince"));
                desktop.sendKeys(QStringLiteral("~"), true);
            } catch (const RuntimeError &error) {
                qWarning("answering the database question: %s", qPrintable(error.description()));
            }
        }
        QTest::qWait(200);
    }
    QVERIFY(answers(m_home.socket()));
}

int TestPhocSession::insert(const QString &what, const QProcessEnvironment &environment, QString *errors)
{
    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(program(), {QStringLiteral("--insert"), what});
    client.waitForFinished(60000);
    *errors = QString::fromLocal8Bit(client.readAllStandardError());
    return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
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
    startKodalin(environment);

    QString errors;
    QCOMPARE(insert(what, environment, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QTRY_VERIFY(target.receivedSize() > 0);
    QCOMPARE(target.received(), expected);
}

QTEST_MAIN(TestPhocSession)
#include "test_phocsession.moc"
