// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a real X server: Kodalin runs with its pages and
// settings, a separate target window waits, and "kodalin --insert" (what a
// desktop hotkey runs) asks the running program to insert. What arrives in
// the target is compared byte for byte.
#include "kodalinhome.h"
#include "targetprocess.h"
#include "xdotool.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>

#include <X11/Xlib.h>

namespace {
const QString targetCaption = QString::fromLatin1(KodalinHome::targetCaption);

QString program()
{
    return qEnvironmentVariable("KODALIN_BINARY_DIR") + QStringLiteral("/src/kodalin");
}

// Asks the window manager to close a window, as its close button does.
bool closeWindow(const QString &window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.toULong();
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager, which the window manager obeys
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
               &event);
    XCloseDisplay(display);
    return true;
}

bool answers(const QString &socketPath)
{
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    return probe.waitForConnected(1000);
}
} // namespace

class TestHotkeyInsert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void insertsPagesAndTemplate_data();
    void insertsPagesAndTemplate();
    void missingTargetFailsClearly();
    void callerLeavingWhileTheBoxIsOpenDoesNotEndTheProgram();
    void socketLeftByAKilledCopyIsReplaced();
    void socketIsRemovedWhenTheProgramEnds();

private:
    int insert(const QString &what, QString *errors = nullptr);
    void startTarget();
    void startKodalin();
    void insertsPageFive();

    KodalinHome m_home;
    QProcessEnvironment m_env;
    QProcess m_kodalin;
    std::unique_ptr<TargetProcess> m_target;
    QString m_socket;
};

void TestHotkeyInsert::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    QVERIFY(m_home.create());
    m_env = m_home.environment(QProcessEnvironment::systemEnvironment());
    m_env.insert("QT_QPA_PLATFORM", "xcb");
    m_socket = m_home.socket();
    startTarget();
    startKodalin();
}

void TestHotkeyInsert::startTarget()
{
    m_target = std::make_unique<TargetProcess>(targetCaption, QStringList(), m_env);
    QVERIFY(m_target->waitUntilShown());
}

void TestHotkeyInsert::startKodalin()
{
    m_kodalin.setProcessEnvironment(m_env);
    m_kodalin.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kodalin.start(program(), {"--data-dir", m_home.data()});
    QVERIFY(m_kodalin.waitForStarted());
    // It asks which database to load (Enter: the default one), and is ready
    // once it answers on its socket, after the splash.
    QElapsedTimer waited;
    waited.start();
    while (!answers(m_socket) && waited.elapsed() < 30000) {
        Xdotool::answerBox(QStringLiteral("Database Maintaince"));
        QTest::qWait(200);
    }
    QVERIFY(answers(m_socket));
}

void TestHotkeyInsert::cleanupTestCase()
{
    m_kodalin.kill();
    m_kodalin.waitForFinished(5000);
    m_target.reset();
}

int TestHotkeyInsert::insert(const QString &what, QString *errors)
{
    QProcess client;
    client.setProcessEnvironment(m_env);
    client.start(program(), {"--insert", what});
    client.waitForFinished(60000);
    if (errors)
        *errors = QString::fromLocal8Bit(client.readAllStandardError());
    return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
}

void TestHotkeyInsert::insertsPagesAndTemplate_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("page 3") << "3" << QStringLiteral("Third page äöü €\nDim x As Integer").toUtf8();
    QTest::newRow("page 5") << "5" << QByteArray("Page 5");
    QTest::newRow("template") << "template" << QByteArray();
}

void TestHotkeyInsert::insertsPagesAndTemplate()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, expected);
    // The target appends every paste to its file: what is new is ours.
    const qint64 before = m_target->receivedSize();
    QString errors;
    const int code = insert(what, &errors);
    QVERIFY2(code == 0, qPrintable(errors));
    QTRY_VERIFY(m_target->receivedSize() > before);
    const QByteArray received = m_target->receivedFrom(before);
    if (what == "template") {
        QVERIFY(received.startsWith("'Developed by Orvane\n'Comments of Sub or Function here\n'\n'\n\nOn Error GoTo"));
        QCOMPARE(received.count('\n'), 20);
        QVERIFY(received.endsWith("End If\n'Developed by Orvane\n"));
    } else {
        QCOMPARE(received, expected);
    }
}

void TestHotkeyInsert::insertsPageFive()
{
    const qint64 before = m_target->receivedSize();
    QString errors;
    const int code = insert("5", &errors);
    QVERIFY2(code == 0, qPrintable(errors));
    QTRY_VERIFY(m_target->receivedSize() > before);
    QCOMPARE(m_target->receivedFrom(before), QByteArray("Page 5"));
}

void TestHotkeyInsert::missingTargetFailsClearly()
{
    const QString title = QStringLiteral("Auto Insertion Error");
    m_target->stop();
    QProcess client;
    client.setProcessEnvironment(m_env);
    client.start(program(), {"--insert", "4"});
    // The caller has its answer once the insertion failed, not once the
    // user has seen the box about it.
    QVERIFY(client.waitForFinished(30000));
    QCOMPARE(client.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(client.readAllStandardError());
    QVERIFY2(errors.contains("no window's caption matches \"e2e target\""), qPrintable(errors));
    // The running program tells its user too; answer its box.
    QTRY_VERIFY_WITH_TIMEOUT(!Xdotool::windowsTitled(title).isEmpty(), 20000);
    Xdotool::answerBox(title);
    QTRY_VERIFY_WITH_TIMEOUT(Xdotool::windowsTitled(title).isEmpty(), 20000);
    QCOMPARE(m_kodalin.state(), QProcess::Running);
}

void TestHotkeyInsert::callerLeavingWhileTheBoxIsOpenDoesNotEndTheProgram()
{
    const QString title = QStringLiteral("Auto Insertion Error");
    m_target->stop(); // no target: the insertion fails, and a box says so
    // A caller asks, and leaves while the box about the failure is open (its
    // own time-out, or it was killed).
    QLocalSocket caller;
    caller.connectToServer(m_socket);
    QVERIFY(caller.waitForConnected(5000));
    caller.write("insert 4\n");
    QVERIFY(caller.flush());
    QTRY_VERIFY_WITH_TIMEOUT(!Xdotool::windowsTitled(title).isEmpty(), 20000);
    caller.abort();
    Xdotool::answerBox(title);
    QTRY_VERIFY_WITH_TIMEOUT(Xdotool::windowsTitled(title).isEmpty(), 20000);

    // Still running, and it inserts on the next request.
    QCOMPARE(m_kodalin.state(), QProcess::Running);
    startTarget();
    insertsPageFive();
    QCOMPARE(m_kodalin.state(), QProcess::Running);
}

void TestHotkeyInsert::socketLeftByAKilledCopyIsReplaced()
{
    m_kodalin.kill();
    QVERIFY(m_kodalin.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(m_socket));
    QVERIFY(!answers(m_socket));
    startKodalin();
    insertsPageFive();
}

void TestHotkeyInsert::socketIsRemovedWhenTheProgramEnds()
{
    // Nothing is unsaved: closing the Button Bar ends the program at once.
    const QStringList windows = Xdotool::windowsOf(m_kodalin.processId());
    QCOMPARE(windows.size(), 1);
    QVERIFY(closeWindow(windows.first()));
    QVERIFY(m_kodalin.waitForFinished(20000));
    QCOMPARE(m_kodalin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_kodalin.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(m_socket));
    QString errors;
    QCOMPARE(insert("5", &errors), 1);
    QVERIFY2(errors.contains("Kodalin is not running"), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestHotkeyInsert)
#include "test_hotkeyinsert.moc"
