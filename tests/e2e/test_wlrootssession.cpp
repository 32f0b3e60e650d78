// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in a wlroots session (headless sway or phoc,
// scripts/wayland.sh), as a user there starts it: under sway through XWayland
// when the session has it, else natively on Wayland; under phoc, which has no
// sway IPC, natively, with the windows through the foreign-toplevel protocol.
// "kodalin --insert" (what a key binding runs) asks it to insert into a
// native Wayland program; what arrives is compared byte for byte. Under sway
// the Button Bar, kept on top, is a floating window shown on every workspace.
#include "kodalinhome.h"
#include "platform/desktop/wlrootsdesktop.h"
#include "platform/runtimeerror.h"
#include "targetprocess.h"
#include "waylandsession.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>

#include <functional>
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

// sway's containers of a process's windows.
QList<QJsonObject> windowsOf(qint64 pid)
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    swaymsg.waitForFinished(10000);
    QList<QJsonObject> found;
    std::function<void(const QJsonObject &)> walk = [&](const QJsonObject &node) {
        if (node.value(QLatin1String("pid")).toInteger() == pid)
            found.append(node);
        for (const char *key : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject());
        }
    };
    walk(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object());
    return found;
}

}

class TestWlrootsSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void inserts_data();
    void inserts();

private:
    void startKodalin(const QProcessEnvironment &environment, WlrootsDesktop::Windows windows);
    int insert(const QString &what, const QProcessEnvironment &environment, QString *errors);

    KodalinHome m_home;
    QProcess m_kodalin;
};

void TestWlrootsSession::initTestCase()
{
    QVERIFY(m_home.create());
}

void TestWlrootsSession::cleanup()
{
    m_kodalin.kill();
    m_kodalin.waitForFinished(5000);
}

void TestWlrootsSession::startKodalin(const QProcessEnvironment &environment, WlrootsDesktop::Windows windows)
{
    m_kodalin.setProcessEnvironment(environment);
    m_kodalin.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kodalin.start(program(), {QStringLiteral("--data-dir"), m_home.data()});
    QVERIFY(m_kodalin.waitForStarted());
    // It asks which database to load (Enter: the default one), and is ready
    // once it answers on its socket, after the splash. The box is answered
    // as a user would, through the compositor.
    WlrootsDesktop desktop(windows);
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

int TestWlrootsSession::insert(const QString &what, const QProcessEnvironment &environment, QString *errors)
{
    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(program(), {QStringLiteral("--insert"), what});
    client.waitForFinished(60000);
    *errors = QString::fromLocal8Bit(client.readAllStandardError());
    return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
}

void TestWlrootsSession::inserts_data()
{
    QTest::addColumn<bool>("phoc");
    QTest::addColumn<bool>("xwayland");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("sway, Kodalin through XWayland, page 3")
        << false << true << "3" << QStringLiteral("Third page äöü €\nDim x As Integer").toUtf8();
    QTest::newRow("sway, Kodalin native on Wayland, page 5") << false << false << "5" << QByteArray("Page 5");
    QTest::newRow("phoc, Kodalin native on Wayland, page 3")
        << true << false << "3" << QStringLiteral("Third page äöü €\nDim x As Integer").toUtf8();
}

void TestWlrootsSession::inserts()
{
    QFETCH(bool, phoc);
    QFETCH(bool, xwayland);
    QFETCH(QString, what);
    QFETCH(QByteArray, expected);

    QString why;
    if (!(phoc ? WaylandSession::enterPhoc(&why) : WaylandSession::enter(&why)))
        QSKIP(qPrintable(why));
    // The session's environment; Kodalin picks its own platform in it.
    QProcessEnvironment environment = m_home.environment(QProcessEnvironment::systemEnvironment());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    const QProcessEnvironment client = environment;
    if (xwayland) {
        const QString display = WaylandSession::xwaylandProgram().value(QStringLiteral("DISPLAY"));
        if (display.isEmpty())
            QSKIP("the test sway session has no XWayland");
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    TargetProcess target(QString::fromLatin1(KodalinHome::targetCaption), QStringList(),
                         WaylandSession::nativeProgram());
    QVERIFY(target.waitUntilShown());
    startKodalin(environment,
                 phoc ? WlrootsDesktop::Windows::ForeignToplevel : WlrootsDesktop::Windows::SwayIpc);

    if (!phoc) {
        // The bar, on top by the settings: floating, and on every workspace.
        QJsonObject bar;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonObject &window : windowsOf(m_kodalin.processId())) {
                    if (window.value(QLatin1String("type")).toString() == QLatin1String("floating_con")
                        && window.value(QLatin1String("sticky")).toBool())
                        bar = window;
                }
                return !bar.isEmpty();
            }(),
            10000);
        QCOMPARE(bar.value(QLatin1String("shell")).toString(),
                 xwayland ? QStringLiteral("xwayland") : QStringLiteral("xdg_shell"));
    }

    QString errors;
    QCOMPARE(insert(what, client, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QTRY_VERIFY(target.receivedSize() > 0);
    QCOMPARE(target.received(), expected);
    if (!phoc)
        QCOMPARE(WaylandSession::focusedCaption(), QString::fromLatin1(KodalinHome::targetCaption));
}

QTEST_MAIN(TestWlrootsSession)
#include "test_wlrootssession.moc"
