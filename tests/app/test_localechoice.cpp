// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the real program answers in, from the variables a user sets:
// LANGUAGE (a list, first choice first), LC_ALL, LC_MESSAGES, LANG. Qt reads
// them itself, so none of these locales needs to be generated on the machine.
// The answers given without a window (--help, a wrong option) show it.
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

#include <utility>

class TestLocaleChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answersInTheUsersLanguage_data();
    void answersInTheUsersLanguage();
};

void TestLocaleChoice::answersInTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value, set over an empty locale
    QTest::addColumn<bool>("german");
    QTest::newRow("nothing set") << QStringList{} << false;
    QTest::newRow("C") << QStringList{"LANG=C.UTF-8"} << false;
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << true;
    QTest::newRow("LANG Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << true;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=de_DE.UTF-8"} << true;
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_GB.UTF-8", "LC_MESSAGES=de_CH.UTF-8"} << true;
    QTest::newRow("LANGUAGE over LANG") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << true;
    QTest::newRow("LANGUAGE puts English first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << false;
    QTest::newRow("LANGUAGE falls back to German") << QStringList{"LANG=C.UTF-8", "LANGUAGE=fr:de"} << true;
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << false;
    QTest::newRow("a language without a translation") << QStringList{"LANG=fr_FR.UTF-8"} << false;
}

void TestLocaleChoice::answersInTheUsersLanguage()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, german);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString &variable : variables)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    env.remove(QStringLiteral("DISPLAY"));
    // The program's exit code and what it wrote to stdout (or, on failure, stderr).
    const auto run = [&env](const QString &option) {
        QProcess kodalin;
        kodalin.setProcessEnvironment(env);
        kodalin.start(qEnvironmentVariable("KODALIN_BINARY_DIR") + QStringLiteral("/src/kodalin"), {option});
        if (!kodalin.waitForFinished(10000))
            return std::pair<int, QString>(-1, QStringLiteral("did not end"));
        const QByteArray said = kodalin.exitCode() == 0 ? kodalin.readAllStandardOutput() : kodalin.readAllStandardError();
        return std::pair<int, QString>(kodalin.exitCode(), QString::fromUtf8(said));
    };

    const auto [helpCode, help] = run(QStringLiteral("--help"));
    QCOMPARE(helpCode, 0);
    QVERIFY2(help.startsWith(german ? QStringLiteral("Aufruf: kodalin") : QStringLiteral("Usage: kodalin")),
             qPrintable(help));

    const auto [errorCode, error] = run(QStringLiteral("--bogus"));
    QCOMPARE(errorCode, 2);
    QVERIFY2(error.contains(german ? QStringLiteral("Siehe kodalin --help.") : QStringLiteral("Try kodalin --help.")),
             qPrintable(error));
    // Qt's own words (the parser's) follow where the system has Qt's
    // translation for the language.
    const bool qtGerman =
        german && QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
    QVERIFY2(error.contains(qtGerman ? QStringLiteral("Unbekannte Option") : QStringLiteral("Unknown option")),
             qPrintable(error));
}

QTEST_GUILESS_MAIN(TestLocaleChoice)
#include "test_localechoice.moc"
