// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "core/state/singleinstance.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void toolkitPlatformAndDisplay_data();
    void toolkitPlatformAndDisplay();
    void answersWithoutDisplayOrSecondCopy_data();
    void answersWithoutDisplayOrSecondCopy();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("dataDir");
    using A = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{"kodalin"} << int(A::Run) << "" << "";
    QTest::newRow("help") << QStringList{"kodalin", "--help"} << int(A::Help) << "" << "";
    QTest::newRow("version") << QStringList{"kodalin", "-v"} << int(A::Version) << "" << "";
    QTest::newRow("insert page") << QStringList{"kodalin", "--insert", "3"} << int(A::Insert) << "3" << "";
    QTest::newRow("insert template") << QStringList{"kodalin", "--insert=Template"} << int(A::Insert) << "template" << "";
    QTest::newRow("insert code") << QStringList{"kodalin", "--insert", "code"} << int(A::Insert) << "code" << "";
    QTest::newRow("no page 7") << QStringList{"kodalin", "--insert", "7"} << int(A::Error) << "" << "";
    QTest::newRow("insert without what") << QStringList{"kodalin", "--insert"} << int(A::Error) << "" << "";
    QTest::newRow("toolkit options pass") << QStringList{"kodalin", "-platform", "xcb"} << int(A::Run) << "" << "";
    QTest::newRow("toolkit options in other spellings")
        << QStringList{"kodalin", "--style=fusion", "-session", "1a2b", "-reverse", "--data-home"} << int(A::Run) << "" << "";
    QTest::newRow("unknown option") << QStringList{"kodalin", "--bogus"} << int(A::Error) << "" << "";
    QTest::newRow("unknown option after a good one") << QStringList{"kodalin", "--data-home", "-x"} << int(A::Error) << "" << "";
    QTest::newRow("extra argument") << QStringList{"kodalin", "--insert", "3", "extra"} << int(A::Error) << "" << "";
    QTest::newRow("a stray word") << QStringList{"kodalin", "notes.txt"} << int(A::Error) << "" << "";
    QTest::newRow("data folder") << QStringList{"kodalin", "--data-dir", "/srv/pages"} << int(A::Run) << "" << "/srv/pages";
    QTest::newRow("data folder, relative") << QStringList{"kodalin", "--data-dir=my pages"} << int(A::Run) << "" << "my pages";
    QTest::newRow("data folder with toolkit options")
        << QStringList{"kodalin", "-platform", "offscreen", "--data-dir", "d"} << int(A::Run) << "" << "d";
    QTest::newRow("data folder missing") << QStringList{"kodalin", "--data-dir"} << int(A::Error) << "" << "";
    QTest::newRow("data folder empty") << QStringList{"kodalin", "--data-dir", ""} << int(A::Error) << "" << "";
    QTest::newRow("two data folders")
        << QStringList{"kodalin", "--data-dir", "d", "--data-home"} << int(A::Error) << "" << "";
    QTest::newRow("pick") << QStringList{"kodalin", "--pick"} << int(A::Pick) << "" << "";
    QTest::newRow("pick, starting on a data folder")
        << QStringList{"kodalin", "--pick", "--data-dir", "d"} << int(A::Pick) << "" << "d";
    QTest::newRow("pick takes no value") << QStringList{"kodalin", "--pick=3"} << int(A::Error) << "" << "";
    QTest::newRow("pick and insert") << QStringList{"kodalin", "--pick", "--insert", "3"} << int(A::Error) << "" << "";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, insert);
    QFETCH(QString, dataDir);
    const CommandLine line = CommandLine::parse(arguments);
    QCOMPARE(int(line.action), action);
    QCOMPARE(line.insert, insert);
    if (line.action == CommandLine::Action::Error)
        QVERIFY(!line.error.isEmpty());
    else
        QCOMPARE(line.dataDir, dataDir);
}

void TestCommandLine::toolkitPlatformAndDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("none") << QStringList{"kodalin"} << "" << "";
    QTest::newRow("separate values") << QStringList{"kodalin", "-platform", "offscreen", "-display", ":3"} << "offscreen" << ":3";
    QTest::newRow("two dashes and =") << QStringList{"kodalin", "--platform=xcb", "--display=:1.0"} << "xcb" << ":1.0";
    QTest::newRow("other toolkit options between")
        << QStringList{"kodalin", "-style", "fusion", "-platform", "vnc:size=800x600", "-reverse"} << "vnc:size=800x600" << "";
}

void TestCommandLine::toolkitPlatformAndDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    const CommandLine line = CommandLine::parse(arguments);
    QCOMPARE(int(line.action), int(CommandLine::Action::Run));
    QCOMPARE(line.platform, platform);
    QCOMPARE(line.display, display);
}

void TestCommandLine::answersWithoutDisplayOrSecondCopy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // on stdout, or stderr for failures
    QTest::newRow("help") << QStringList{"--help"} << 0 << "kodalin --insert";
    QTest::newRow("help tells how long --insert waits") << QStringList{"--help"} << 0 << "15 seconds without one";
    QTest::newRow("help names --pick") << QStringList{"--help"} << 0 << "kodalin --pick";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Kodalin ";
    QTest::newRow("insert with nothing to answer") << QStringList{"--insert", "3"} << 1 << "Kodalin is not running";
    QTest::newRow("bad option value") << QStringList{"--insert", "nine"} << 2 << "--insert takes 1 to 6";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'.";
    QTest::newRow("extra argument") << QStringList{"--insert", "3", "extra"} << 2 << "not \"extra\"";
    QTest::newRow("two data folders") << QStringList{"--data-dir", "d", "--data-home"} << 2 << "two data folders";
    // Without a display: said, before anything is set up or a folder made.
    QTest::newRow("no display") << QStringList() << 1 << "there is no display to show Kodalin on: DISPLAY is not set.";
    QTest::newRow("no display, a data folder asked for")
        << QStringList{"--data-dir", "data"} << 1 << "needs an X11 display (DISPLAY), or a Wayland session";
    QTest::newRow("an X display that cannot be opened")
        << QStringList{"-display", ":4242"} << 1 << "the X display \":4242\" cannot be opened";
    QTest::newRow("pick with no copy answering, no display")
        << QStringList{"--pick"} << 1 << "there is no display to show Kodalin on";
    QTest::newRow("xcb asked for without a display")
        << QStringList{"-platform", "xcb"} << 1 << "xvfb-run -a kodalin";
}

void TestCommandLine::answersWithoutDisplayOrSecondCopy()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QTemporaryDir home;
    const QString runtime = home.filePath("runtime");
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Another copy runs: it holds the lock.
    SingleInstance running(runtime + "/kodalin.lock");
    QVERIFY(running.acquire());
    const QDateTime lockTime = QFileInfo(runtime + "/kodalin.lock").lastModified();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("HOME", home.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.start(qEnvironmentVariable("KODALIN_BINARY_DIR") + "/src/kodalin", arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString text = QString::fromLocal8Bit(exitCode == 0 ? process.readAllStandardOutput()
                                                              : process.readAllStandardError());
    QVERIFY2(text.contains(output), qPrintable(text));
    // Nothing touched: no settings, no data folder, nothing in the start
    // folder (which is home too), the lock as it was.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"runtime"});
    QCOMPARE(QFileInfo(runtime + "/kodalin.lock").lastModified(), lockTime);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
