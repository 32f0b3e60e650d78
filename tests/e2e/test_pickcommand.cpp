// SPDX-License-Identifier: GPL-3.0-or-later
// "kodalin --pick", what a desktop hotkey runs, with the real program on a
// real X server: without a running Kodalin it starts one that opens the
// picker; with one, that one opens it and the command ends at once. The
// choice arrives in the window the user was working in.
#include "databasefixture.h"
#include "targetprocess.h"
#include "xdotool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString pickerTitle = QStringLiteral("Kodalin - Pick and Insert");

QString program()
{
    return qEnvironmentVariable("KODALIN_BINARY_DIR") + QStringLiteral("/src/kodalin");
}
}

class TestPickCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startsKodalinAndPicks();
    void runningKodalinPicks();

private:
    void workInTheTarget();
    // Types into the picker once it is up and active, and presses Return.
    void pick(const QString &typed);

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_kodalin;
    std::unique_ptr<TargetProcess> m_target;
    QString m_socket;
};

void TestPickCommand::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    const QString config = m_home.filePath("config");
    const QString runtime = m_home.filePath("runtime");
    const QString data = m_home.filePath("data");
    for (const QString &folder : {config, runtime, data})
        QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert("XDG_CONFIG_HOME", config);
    m_env.insert("XDG_RUNTIME_DIR", runtime);
    m_env.insert("QT_QPA_PLATFORM", "xcb");
    m_socket = runtime + "/kodalin.socket";
    {
        QSettings settings(config + "/Kodalin/Kodalin.ini", QSettings::IniFormat);
        settings.setValue("Settings/DefaultsWritten", "True");
        settings.setValue("Settings/Title", "[Kodalin  Comment/Code and Line Insertion]");
        settings.setValue("Information/ErrorOn", "False");
        for (const char *key : {"EventOn", "EventTwo", "BackupRem"})
            settings.setValue(QStringLiteral("Preferences/") + key, "0");
        settings.setValue("Preferences/BackDate", QDate::currentDate().toString(Qt::ISODate));
        settings.setValue("Preferences/TabOneName", "Intro");
    }
    for (int n = 1; n <= 6; ++n) {
        QFile file(data + QStringLiteral("/Tab%1.txt").arg(n));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Page %1\\par}")
                       .arg(n)
                       .toLatin1());
    }
    QVERIFY(DatabaseFixture::execute(
        data + "/kodalin.mdb",
        "CREATE TABLE Code (ID INTEGER PRIMARY KEY, Function1 TEXT, Function2 TEXT, Function3 TEXT, Function4 TEXT, "
        "Location TEXT, ProgramCode TEXT);"
        "INSERT INTO Code (Function1, ProgramCode) VALUES ('Header', '// Copyright');"
        "INSERT INTO Code (Function1, ProgramCode) VALUES ('Signature', 'Mit freundlichen Grüßen' || char(13, 10) || "
        "'Ana');"));
    m_target = std::make_unique<TargetProcess>(QStringLiteral("Pick command target"), QStringList(), m_env);
    QVERIFY(m_target->waitUntilShown());
}

void TestPickCommand::cleanupTestCase()
{
    m_kodalin.kill();
    m_kodalin.waitForFinished(5000);
    m_target.reset();
}

void TestPickCommand::workInTheTarget()
{
    Xdotool::run({"windowactivate", "--sync", QString::number(m_target->id())});
}

void TestPickCommand::pick(const QString &typed)
{
    QTRY_VERIFY_WITH_TIMEOUT(!Xdotool::windowsTitled(pickerTitle).isEmpty(), 20000);
    // The picker has the keyboard: typing goes there.
    const QString picker = Xdotool::windowsTitled(pickerTitle).value(0);
    QTRY_COMPARE(Xdotool::run({"getactivewindow"}).value(0), picker);
    Xdotool::run({"type", "--delay", "40", typed});
    QTest::qWait(300); // the list follows the typing
    Xdotool::run({"key", "Return"});
}

void TestPickCommand::startsKodalinAndPicks()
{
    workInTheTarget();
    m_kodalin.setProcessEnvironment(m_env);
    m_kodalin.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kodalin.start(program(), {"--pick", "--data-dir", m_home.filePath("data")});
    QVERIFY(m_kodalin.waitForStarted());
    // None answered: it is Kodalin now, which asks which database to load.
    QElapsedTimer waited;
    waited.start();
    while (Xdotool::windowsTitled(pickerTitle).isEmpty() && waited.elapsed() < 40000) {
        Xdotool::answerBox(QStringLiteral("Database Maintaince"));
        QTest::qWait(200);
    }
    const qint64 before = m_target->receivedSize();
    pick("gruss");
    QTRY_VERIFY_WITH_TIMEOUT(m_target->receivedSize() > before, 20000);
    QCOMPARE(m_target->receivedFrom(before), QStringLiteral("Mit freundlichen Grüßen\nAna").toUtf8());
    QCOMPARE(Xdotool::run({"getactivewindow"}).value(0), QString::number(m_target->id()));
    QCOMPARE(m_kodalin.state(), QProcess::Running);
}

void TestPickCommand::runningKodalinPicks()
{
    QCOMPARE(m_kodalin.state(), QProcess::Running);
    workInTheTarget();
    QProcess client;
    client.setProcessEnvironment(m_env);
    client.start(program(), {"--pick"});
    QVERIFY(client.waitForFinished(10000));
    QCOMPARE(client.exitCode(), 0);
    qint64 before = m_target->receivedSize();
    pick("intro");
    QTRY_VERIFY_WITH_TIMEOUT(m_target->receivedSize() > before, 20000);
    QCOMPARE(m_target->receivedFrom(before), QByteArray("Page 1"));
    QCOMPARE(Xdotool::run({"getactivewindow"}).value(0), QString::number(m_target->id()));

    // Escape: nothing inserted, back in the target.
    before = m_target->receivedSize();
    client.start(program(), {"--pick"});
    QVERIFY(client.waitForFinished(10000));
    QCOMPARE(client.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Xdotool::windowsTitled(pickerTitle).isEmpty(), 20000);
    const QString picker = Xdotool::windowsTitled(pickerTitle).value(0);
    QTRY_COMPARE(Xdotool::run({"getactivewindow"}).value(0), picker);
    Xdotool::run({"key", "Escape"});
    QTRY_VERIFY(Xdotool::windowsTitled(pickerTitle).isEmpty());
    QTRY_COMPARE(Xdotool::run({"getactivewindow"}).value(0), QString::number(m_target->id()));
    QCOMPARE(m_target->receivedSize(), before);
}

QTEST_GUILESS_MAIN(TestPickCommand)
#include "test_pickcommand.moc"
