// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real X server, killed with SIGKILL while a page has
// unsaved typing: the page file stays as it was saved, the typing is in the
// page's recovery copy, and the next start restores it for saving.
#include "platform/rtf/rtfreader.h"
#include "xdotool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first visible window titled exactly so, or an empty string.
QString windowTitled(const QString &title)
{
    return Xdotool::windowsTitled(title).value(0);
}
} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void typingSurvivesSigkill();
    void sigtermKeepsTheTypingAndEnds();

private:
    // Starts the program and answers its start-up questions (Return each).
    void start();
    // Opens a menu entry of the Button Bar's File menu by its mnemonic.
    void barFileMenu(const QString &mnemonic);

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QString m_data;
    QString m_runtime;
    QProcess m_kodalin;
};

void TestCrashRecovery::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    const QString config = m_home.filePath("config");
    m_runtime = m_home.filePath("runtime");
    m_data = m_home.filePath("data");
    for (const QString &folder : {config, m_runtime, m_data})
        QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert("XDG_CONFIG_HOME", config);
    m_env.insert("XDG_RUNTIME_DIR", m_runtime);
    m_env.insert("QT_QPA_PLATFORM", "xcb");
}

void TestCrashRecovery::cleanup()
{
    m_kodalin.kill();
    m_kodalin.waitForFinished(5000);
}

void TestCrashRecovery::start()
{
    // A killed run leaves its socket behind; readiness is its new one.
    const QString socket = m_runtime + "/kodalin.socket";
    QFile::remove(socket);
    m_kodalin.setProcessEnvironment(m_env);
    m_kodalin.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kodalin.start(qEnvironmentVariable("KODALIN_BINARY_DIR") + "/src/kodalin", {"--data-dir", m_data});
    QVERIFY(m_kodalin.waitForStarted());
    // Which database (Enter: the default one), and any recovered pages
    // (Enter: restore); ready once it listens on its socket.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(socket) && waited.elapsed() < 30000) {
        Xdotool::answerBox(QStringLiteral("Database Maintaince"));
        Xdotool::answerBox(QStringLiteral("Recover Unsaved Text"));
        QTest::qWait(200);
    }
    QVERIFY(QFile::exists(socket));
}

void TestCrashRecovery::barFileMenu(const QString &mnemonic)
{
    const QStringList windows = Xdotool::windowsOf(m_kodalin.processId());
    QString bar;
    for (const QString &window : windows)
        if (Xdotool::windowName(window) == QLatin1String("Kodalin"))
            bar = window;
    QVERIFY(!bar.isEmpty());
    Xdotool::run({"windowactivate", "--sync", bar, "key", "alt+f"});
    QTest::qWait(300);
    Xdotool::run({"key", mnemonic});
}

void TestCrashRecovery::typingSurvivesSigkill()
{
    start();
    if (QTest::currentTestFailed())
        return;
    const QString page = m_data + "/Tab1.txt";
    const QString copy = page + ".recovery";
    const QByteArray saved = contents(page);
    QVERIFY(!saved.isEmpty());

    // File, Set-Up Screen: the main window, showing page 1.
    barFileMenu("s");
    if (QTest::currentTestFailed())
        return;
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = windowTitled(QStringLiteral("Kodalin  "))).isEmpty(), 10000);
    Xdotool::run({"windowactivate", "--sync", window});
    // Into the page's box, right of the page's settings.
    Xdotool::run({"mousemove", "--window", window, "440", "300", "click", "1"});
    const QString typed = QStringLiteral("typed just before the crash");
    Xdotool::run({"type", "--delay", "10", typed});

    QTRY_COMPARE_WITH_TIMEOUT(RtfReader::toPlainText(contents(copy)), typed, 15000);
    m_kodalin.kill(); // SIGKILL: no handler runs
    QVERIFY(m_kodalin.waitForFinished(5000));
    QCOMPARE(contents(page), saved);

    start(); // restores page 1 (Enter on the question)
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(contents(page), saved);
    barFileMenu("e"); // Save Text
    QTRY_COMPARE_WITH_TIMEOUT(RtfReader::toPlainText(contents(page)), typed, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(copy), 10000);
}

void TestCrashRecovery::sigtermKeepsTheTypingAndEnds()
{
    start();
    if (QTest::currentTestFailed())
        return;
    const QString page = m_data + "/Tab1.txt";
    const QString copy = page + ".recovery";
    const QByteArray saved = contents(page);
    const QString before = RtfReader::toPlainText(saved);

    barFileMenu("s");
    if (QTest::currentTestFailed())
        return;
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = windowTitled(QStringLiteral("Kodalin  "))).isEmpty(), 10000);
    Xdotool::run({"windowactivate", "--sync", window});
    Xdotool::run({"mousemove", "--window", window, "440", "300", "click", "1", "key", "ctrl+End"});
    Xdotool::run({"type", "--delay", "10", " and then SIGTERM"});
    QTest::qWait(500);
    m_kodalin.terminate();
    QVERIFY(m_kodalin.waitForFinished(10000));
    // Ended by its own handler, not by the signal's default action.
    QCOMPARE(m_kodalin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(RtfReader::toPlainText(contents(copy)), before + QStringLiteral(" and then SIGTERM"));
    QCOMPARE(contents(page), saved);
}

QTEST_GUILESS_MAIN(TestCrashRecovery)
#include "test_crashrecovery.moc"
