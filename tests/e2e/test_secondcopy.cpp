// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program twice on a real X server: the second copy must
// refuse to run, say why, and touch nothing; the running copy's Button Bar
// comes to the front, the active window.
#include "targetprocess.h"
#include "xdotool.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestSecondCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondCopyRefusesAndTouchesNothing();

private:
    static QByteArray digest(const QString &folder);
    static QString activeWindow() { return Xdotool::run({"getactivewindow"}).value(0); }
};

QByteArray TestSecondCopy::digest(const QString &folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : entries) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        hash.addData(info.fileName().toUtf8());
        hash.addData(info.lastModified().toString(Qt::ISODateWithMs).toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result();
}

void TestSecondCopy::secondCopyRefusesAndTouchesNothing()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    QTemporaryDir home;
    const QString config = home.filePath("config");
    const QString runtime = home.filePath("runtime");
    const QString data = home.filePath("data");
    QVERIFY(QDir().mkpath(config));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QDir().mkpath(data));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("QT_QPA_PLATFORM", "xcb");
    const QString program = qEnvironmentVariable("KODALIN_BINARY_DIR") + "/src/kodalin";

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {"--data-dir", data});
    QVERIFY(first.waitForStarted());
    // Running once it has started up (the bar, the question which database
    // to open, the splash) and listens for later starts.
    QTRY_VERIFY_WITH_TIMEOUT((Xdotool::answerBox("Database Maintaince"), QFile::exists(runtime + "/kodalin.socket")),
                             30000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(config + "/Kodalin/Kodalin.ini"), 20000);
    const QStringList firstWindows = Xdotool::windowsOf(first.processId());
    QCOMPARE(firstWindows.size(), 1); // the bar
    const QString bar = firstWindows.first();
    const QByteArray configBefore = digest(config + "/Kodalin");
    const QByteArray dataBefore = digest(data);

    // The user works in another program.
    TargetProcess other(QStringLiteral("Another program"));
    QVERIFY(other.waitUntilShown());
    const QString otherWindow = QString::number(other.id());
    Xdotool::run({"windowactivate", "--sync", otherWindow, "mousemove", "--window", otherWindow, "20", "20", "click", "1"});
    QCOMPARE(activeWindow(), otherWindow);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {"--data-dir", data});
    QVERIFY(second.waitForStarted());
    // The box is the second copy's only window; the user clicks into it (the
    // window manager notes the user's latest doing) and OK (Enter, typed into
    // the focused window) closes it.
    QElapsedTimer waited;
    waited.start();
    while (!second.waitForFinished(300) && waited.elapsed() < 30000) {
        const QStringList boxes = Xdotool::windowsOf(second.processId());
        if (boxes.isEmpty())
            continue;
        Xdotool::run({"mousemove", "--window", boxes.first(), "10", "10", "click", "1"});
        Xdotool::pressReturn(boxes.first());
    }
    QCOMPARE(second.state(), QProcess::NotRunning);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardError().contains("Program is already running!"));

    QCOMPARE(digest(config + "/Kodalin"), configBefore);
    QCOMPARE(digest(data), dataBefore);
    QCOMPARE(first.state(), QProcess::Running);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), bar, 10000);

    first.kill();
    first.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestSecondCopy)
#include "test_secondcopy.moc"
