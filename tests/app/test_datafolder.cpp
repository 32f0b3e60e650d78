// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void prepare_data();
    void prepare();
    void programWorksInItsDataFolder_data();
    void programWorksInItsDataFolder();
    void unusableFolderEndsTheStart();

private:
    // The program, started in the folder "start" of the test's own folder,
    // with its home in "home" there; it shows its windows offscreen.
    void startProgram(QProcess &process, const QTemporaryDir &dir, const QStringList &arguments);
};

void TestDataFolder::prepare_data()
{
    QTest::addColumn<QString>("requested"); // below the test's folder; "" : the default
    QTest::addColumn<QString>("made");      // "": refused
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing, with the folders above it") << "a/b/c" << "a/b/c" << "";
    QTest::newRow("there already") << "there" << "there" << "";
    QTest::newRow("untidy path") << "there/./x/../" << "there" << "";
    QTest::newRow("a file in the way") << "file" << "" << "a file of that name is in the way";
    QTest::newRow("a file above it") << "file/data" << "" << "Not a directory";
}

void TestDataFolder::prepare()
{
    QFETCH(QString, requested);
    QFETCH(QString, made);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("there"));
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QString error;
    const QString folder = DataFolder::prepare(dir.filePath(requested), &error);
    if (made.isEmpty()) {
        QCOMPARE(folder, QString());
        QVERIFY2(error.contains(QDir::toNativeSeparators(dir.filePath(requested))) && error.contains(reason),
                 qPrintable(error));
    } else {
        QCOMPARE(folder, dir.filePath(made));
        QVERIFY(QFileInfo(folder).isDir());
    }
}

void TestDataFolder::startProgram(QProcess &process, const QTemporaryDir &dir, const QStringList &arguments)
{
    for (const char *folder : {"start", "home", "runtime"})
        QVERIFY(QDir(dir.path()).mkdir(folder));
    QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.filePath("home"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("home/.config"));
    env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.filePath("start"));
    process.start(qEnvironmentVariable("KODALIN_BINARY_DIR") + "/src/kodalin", arguments);
    QVERIFY(process.waitForStarted());
}

void TestDataFolder::programWorksInItsDataFolder_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" : the test's folder
    QTest::addColumn<QString>("folder");        // below the test's folder
    QTest::newRow("neither option: ~/Kodalin") << QStringList() << "home/Kodalin";
    QTest::newRow("--data-home: ~/Kodalin") << QStringList{"--data-home"} << "home/Kodalin";
    QTest::newRow("--data-dir") << QStringList{"--data-dir", "@/pages/mine"} << "pages/mine";
    QTest::newRow("--data-dir=") << QStringList{"--data-dir=@/pages"} << "pages";
    QTest::newRow("--data-dir relative to the start folder") << QStringList{"--data-dir", "notes"} << "start/notes";
}

void TestDataFolder::programWorksInItsDataFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    arguments.replaceInStrings("@", dir.path());
    QProcess process;
    startProgram(process, dir, arguments);
    // Made, and the program works in it (it asks which database to open
    // meanwhile, and nobody answers).
    const QString expected = dir.filePath(folder);
    const QString cwd = QStringLiteral("/proc/%1/cwd").arg(process.processId());
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(cwd).symLinkTarget(), expected, 20000);
    process.kill();
    process.waitForFinished(5000);
    // Nothing written to the folder it was started in.
    QCOMPARE(QDir(dir.filePath("start")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             folder.startsWith("start/") ? QStringList{"notes"} : QStringList());
}

void TestDataFolder::unusableFolderEndsTheStart()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QProcess process;
    startProgram(process, dir, {"--data-dir", dir.filePath("file/data")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString text = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(text.contains("kodalin: the data folder " + dir.filePath("file/data") + " cannot be made"), qPrintable(text));
    // Nothing set up: no settings, no lock.
    QVERIFY(!QFileInfo::exists(dir.filePath("home/.config")));
    QCOMPARE(QDir(dir.filePath("runtime")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_datafolder.moc"
