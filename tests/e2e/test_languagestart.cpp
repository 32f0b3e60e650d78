// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program on a real X server in the user's language, as a
// user would meet it: the first question comes titled in that language, and
// the Button Bar's File menu opens with that language's mnemonic (Alt+D,
// "&Datei", in German) and offers its entries by theirs (R, "Ein&richtung").
// The English start is checked the same way, with its own keys.
#include "programhome.h"
#include "xdotool.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

class TestLanguageStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsInTheUsersLanguage_data();
    void startsInTheUsersLanguage();
};

void TestLanguageStart::startsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("question");  // the title of the question at start
    QTest::addColumn<QString>("fileMenu");  // the key that opens the bar's File menu
    QTest::addColumn<QString>("setupEntry"); // the key of its "Set-Up Screen" entry
    QTest::newRow("German") << "de_DE.UTF-8" << "Datenbankwartung" << "alt+d" << "r";
    QTest::newRow("English") << "C.UTF-8" << "Database Maintaince" << "alt+f" << "s";
}

void TestLanguageStart::startsInTheUsersLanguage()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display");
    QFETCH(QString, lang);
    QFETCH(QString, question);
    QFETCH(QString, fileMenu);
    QFETCH(QString, setupEntry);
    const ProgramHome home;
    QVERIFY(home.isValid());
    const QString runtime = home.runtime();
    const QString data = home.data();
    QProcessEnvironment env = home.environment();
    env.insert("LANG", lang);
    env.remove("LANGUAGE");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    QProcess kodalin;
    kodalin.setProcessEnvironment(env);
    kodalin.setWorkingDirectory(data);
    kodalin.setProcessChannelMode(QProcess::ForwardedChannels);
    kodalin.start(qEnvironmentVariable("KODALIN_BINARY_DIR") + "/src/kodalin", {"--data-dir", data});
    QVERIFY(kodalin.waitForStarted());
    const auto end = qScopeGuard([&kodalin] {
        kodalin.kill();
        kodalin.waitForFinished(5000);
    });

    // The question is answered (Enter: the default database) by its title;
    // the program is up once it listens on its socket.
    bool asked = false;
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(runtime + "/kodalin.socket") && waited.elapsed() < 30000) {
        if (!Xdotool::windowsTitled(question).isEmpty()) {
            asked = true;
            Xdotool::answerBox(question);
        }
        QTest::qWait(200);
    }
    QVERIFY2(asked, qPrintable(QStringLiteral("no question titled \"%1\"").arg(question)));
    QVERIFY(QFile::exists(runtime + "/kodalin.socket"));

    // The bar's File menu, opened and used by the keyboard only.
    QString bar;
    for (const QString &window : Xdotool::windowsOf(kodalin.processId()))
        if (Xdotool::windowName(window) == QLatin1String("Kodalin"))
            bar = window;
    QVERIFY(!bar.isEmpty());
    Xdotool::run({"windowactivate", "--sync", bar, "key", fileMenu});
    QTest::qWait(300);
    Xdotool::run({"key", setupEntry});
    QTRY_VERIFY_WITH_TIMEOUT(!Xdotool::windowsTitled(QStringLiteral("Kodalin  ")).isEmpty(), 10000);
}

QTEST_GUILESS_MAIN(TestLanguageStart)
#include "test_languagestart.moc"
