// Starts the real program twice on a real X server: the second copy must
// refuse to run, say why, and touch nothing.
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
    first.setWorkingDirectory(data);
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    // Running once its windows are up (the splash first, then the bar).
    QTRY_VERIFY_WITH_TIMEOUT(!Xdotool::windowsOf(first.processId()).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(config + "/Kodalin/Kodalin.ini"), 20000);
    const QByteArray configBefore = digest(config + "/Kodalin");
    const QByteArray dataBefore = digest(data);

    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(data);
    second.start(program, {});
    QVERIFY(second.waitForStarted());
    // The box is the second copy's only window; OK (Enter, typed into the
    // focused window) closes it.
    QElapsedTimer waited;
    waited.start();
    while (!second.waitForFinished(300) && waited.elapsed() < 30000) {
        const QStringList boxes = Xdotool::windowsOf(second.processId());
        if (!boxes.isEmpty())
            Xdotool::pressReturn(boxes.first());
    }
    QCOMPARE(second.state(), QProcess::NotRunning);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardError().contains("Program is already running!"));

    QCOMPARE(digest(config + "/Kodalin"), configBefore);
    QCOMPARE(digest(data), dataBefore);
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestSecondCopy)
#include "test_secondcopy.moc"
