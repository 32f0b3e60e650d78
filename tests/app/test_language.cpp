// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program started in the language of the locale it finds: run once
// in the C locale (English, the texts of the sources) and once with
// LANG=de_DE.UTF-8, for which no system locale needs to be generated. Menus,
// page captions, defaults and the first question follow the language; the
// controls keep their names; the German mnemonics do not clash.
#include "app/translations.h"
#include "gui/bar/buttonbar.h"
#include "gui/database/maintenancedialog.h"
#include "gui/help/browserwindow.h"
#include "gui/main/mainwindow.h"
#include "programrun.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

class TestLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void languageComesFromTheEnvironment();
    void captions_data();
    void captions();
    void pagesAndDefaults();
    void questionAtStart();
    void toolkitTexts();
    void mnemonicsDoNotClash();

private:
    bool german() const { return m_expected == QLatin1String("de"); }
    // The English or the German text, as this run expects.
    QString expected(const char *english, const char *german) const
    {
        return QString::fromUtf8(this->german() ? german : english);
    }
    static QStringList clashes(const QString &where, const QList<QAction *> &actions);

    QString m_expected;
    std::optional<Translations> m_translations;
    QTemporaryDir m_dir;
    std::unique_ptr<ProgramRun> m_run;
};

void TestLanguage::initTestCase()
{
    // Which language the test's environment asks for: "de" or empty.
    m_expected = qEnvironmentVariable("KODALIN_EXPECTED_LANGUAGE");
    m_translations.emplace();
    m_run = std::make_unique<ProgramRun>(m_dir.filePath(QStringLiteral("Kodalin.ini")), m_dir.path());
    m_run->prompts.answerAlways(QStringLiteral("Datenbankwartung"), Prompts::Answer::Yes);
    QVERIFY(m_run->start());
}

void TestLanguage::cleanupTestCase()
{
    m_run.reset();
    m_translations.reset();
}

void TestLanguage::languageComesFromTheEnvironment()
{
    QCOMPARE(m_translations->language(), m_expected);
    QCOMPARE(QLocale::system().language(), german() ? QLocale::German : QLocale::C);
}

void TestLanguage::captions_data()
{
    QTest::addColumn<bool>("inBar");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const auto row = [this](bool inBar, const char *name, const char *english, const char *german) {
        QTest::addRow("%s %s", inBar ? "bar" : "window", name) << inBar << QString::fromLatin1(name)
                                                               << expected(english, german);
    };
    row(false, "mnuFile", "&File", "&Datei");
    row(false, "mnuedit", "&Edit", "&Bearbeiten");
    row(false, "mnuData", "&DataBase", "Date&nbank");
    row(false, "mnusavetabs", "Save &Settings", "&Einstellungen speichern");
    row(false, "mnuDataMaint", "Database &Maintaince", "Datenbank&wartung");
    row(false, "mnupopinsert", "Auto Insertion", "Auto-Einfügen");
    row(true, "mnuFile", "&File", "&Datei");
    row(true, "mnufilesetup", "&Set-Up Screen", "Ein&richtung");
    row(true, "mnuFileExit", "E&xit", "B&eenden");
}

void TestLanguage::captions()
{
    QFETCH(bool, inBar);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *window = inBar ? static_cast<QWidget *>(m_run->program.buttonBar()) : m_run->program.mainWindow();
    // Found by the names they always had, whatever they say.
    if (auto *menu = window->findChild<QMenu *>(name)) {
        QCOMPARE(menu->title().trimmed(), text);
        return;
    }
    auto *action = window->findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text().trimmed(), text);
}

void TestLanguage::pagesAndDefaults()
{
    MainWindow *window = m_run->program.mainWindow();
    QCOMPARE(window->tabStrip()->tabText(6), expected("Set-Up", "Einrichtung"));
    QCOMPARE(window->tabStrip()->tabText(8), expected("DataBase", "Datenbank"));
    // Captions the user has not renamed yet start in the user's language.
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("txtfun1"))->text(),
             expected("Function 1, Click to change", "Funktion 1, zum Ändern klicken"));
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("txttab2tool"))->text(),
             expected("Tab 2 Tool Tip", "Kurzinfo für Tab 2"));
}

void TestLanguage::questionAtStart()
{
    const QList<Prompts::Message> shown = m_run->prompts.standingShown();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first().title, expected("Database Maintaince", "Datenbankwartung"));
    QVERIFY(shown.first().text.startsWith(expected("Welcome to Kodalin", "Willkommen bei Kodalin")));
}

void TestLanguage::toolkitTexts()
{
    // Qt's own texts (the buttons of every message box) follow where the
    // system has Qt's translation for the language.
    const QString qtFile = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (german() && !QFile::exists(qtFile))
        QSKIP("Qt's own German translation is not installed (Debian: qt6-translations-l10n)");
    QCOMPARE(m_translations->toolkitTranslated(), german());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), expected("&Yes", "&Ja"));
}

QStringList TestLanguage::clashes(const QString &where, const QList<QAction *> &actions)
{
    QStringList found;
    QHash<QString, QString> taken;
    for (const QAction *action : actions) {
        const QString key = QKeySequence::mnemonic(action->text()).toString();
        if (key.isEmpty())
            continue;
        if (taken.contains(key))
            found << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, taken.value(key), action->text());
        taken.insert(key, action->text());
    }
    return found;
}

void TestLanguage::mnemonicsDoNotClash()
{
    if (!german())
        QSKIP("the English captions are the program's given texts, as they always were");
    BrowserWindow browser;
    MaintenanceDialog maintenance(QString(), [] {});
    QStringList found;
    for (QWidget *window : std::initializer_list<QWidget *>{m_run->program.mainWindow(), m_run->program.buttonBar(),
                                                             &browser, &maintenance}) {
        for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
            found << clashes(window->objectName() + QStringLiteral(" menu bar"), bar->actions());
        for (const QMenu *menu : window->findChildren<QMenu *>())
            found << clashes(window->objectName() + QLatin1Char(' ') + menu->objectName(), menu->actions());
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
