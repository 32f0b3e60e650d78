// SPDX-License-Identifier: GPL-3.0-or-later
// "kodalin --pick", what a desktop hotkey runs, with the real program on a
// real X server: without a running Kodalin it starts one that opens the
// picker; with one, that one opens it and the command ends at once. The
// choice arrives in the window the user was working in.
#include "databasefixture.h"
#include "programhome.h"
#include "targetprocess.h"
#include "xdotool.h"

#include <QElapsedTimer>
#include <QProcess>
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

    ProgramHome m_home;
    QProcess m_kodalin;
    std::unique_ptr<TargetProcess> m_target;
};

void TestPickCommand::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    QVERIFY(m_home.isValid());
    m_home.writeSettings({{"Preferences/TabOneName", "Intro"}});
    QVERIFY(m_home.writePages());
    QVERIFY(DatabaseFixture::execute(
        m_home.data() + "/kodalin.mdb",
        "CREATE TABLE Code (ID INTEGER PRIMARY KEY, Function1 TEXT, Function2 TEXT, Function3 TEXT, Function4 TEXT, "
        "Location TEXT, ProgramCode TEXT);"
        "INSERT INTO Code (Function1, ProgramCode) VALUES ('Header', '// Copyright');"
        "INSERT INTO Code (Function1, ProgramCode) VALUES ('Signature', 'Mit freundlichen Grüßen' || char(13, 10) || "
        "'Ana');"));
    m_target = std::make_unique<TargetProcess>(QStringLiteral("Pick command target"), QStringList(),
                                               m_home.environment());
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
    m_kodalin.setProcessEnvironment(m_home.environment());
    m_kodalin.setProcessChannelMode(QProcess::ForwardedChannels);
    m_kodalin.start(program(), {"--pick", "--data-dir", m_home.data()});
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
    client.setProcessEnvironment(m_home.environment());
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
