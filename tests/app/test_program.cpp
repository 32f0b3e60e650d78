// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/bar/buttonbar.h"
#include "controls.h"
#include "platform/database/snippetdatabase.h"
#include "programrun.h"
#include "core/settings/inisettingsstore.h"
#include "core/settings/settingstable.h"
#include "gui/database/maintenancedialog.h"
#include "gui/main/mainmenus.h"
#include "gui/main/mainstatusbar.h"
#include "gui/main/maintoolbar.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/setuppage.h"
#include "gui/main/textpage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {
struct Run : ProgramRun
{
    Run(const QString &settingsFile, const QString &dataFolder, QDate today = QDate(2026, 12, 12))
        : ProgramRun(settingsFile, dataFolder, today)
    {
    }
    MainWindow *window() { return program.mainWindow(); }
    template <typename W>
    W *find(const QString &name)
    {
        auto *widget = window()->findChild<W *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
};
} // namespace

class TestProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void firstStartShowsTheDefaults();
    void savingWritesEveryControlAndSurvivesARestart();
    void missingBarPositionPlacesTheBarAt100();
    void startUpCountsNothing();
    void editsDriveTheReminder();
    void passingThroughBoxesCountsNothing();
    void reopenedWindowShowsWhatIsUnsaved();
    void exitWithUnsavedSettingsYesSavesAndKeepsRunning();
    void backupReminder_data();
    void backupReminder();
    void unreadableSettingIsReportedAndLoadingGoesOn();
    void startOnASettingsFile_data();
    void startOnASettingsFile();
    void tabSelection_data();
    void tabSelection();
    void pagesAreShownWhenTheirTabIs();
    void databaseUnavailableFallsBackToPageOne();
    void readOnlyDatabaseIsShownAsSuch();
    void captionBoxFollowsTypingAndLimitsToFive();
    void closingTheProgramSetupReminds();
    void closingTheFrameUnloadsOnlyWhenNothingIsUnsaved();
    void barInsertsWithTheMainWindowUnloaded();
    void barIsUsableWhileTheDatabaseQuestionIsOpen();
    void hiddenErrorSwitchAndStatusPanels();
    void databaseQuestionCanBeTurnedOff();
    void olderSettingsStillAskForTheDatabase();
    void maintenanceDialogFromTheMenu();

private:
    QString settingsFile() const { return m_dir->filePath("Kodalin.ini"); }
    QString askSetting() const { return IniSettingsStore(settingsFile()).read("Preferences", "AskDatabaseAtStart", {}); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProgram::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestProgram::firstStartShowsTheDefaults()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    QVERIFY(!run.program.state().loading);
    QVERIFY(run.program.buttonBar()->isVisible());
    QVERIFY(!run.window()->isVisible());

    QTabWidget *tabs = run.window()->tabStrip();
    for (int page = 1; page <= 6; ++page) {
        QCOMPARE(tabs->tabText(page - 1), QStringLiteral("Tab %1").arg(page));
        QCOMPARE(run.program.buttonBar()->pageButton(page)->text(), QStringLiteral("Tab %1").arg(page));
        QCOMPARE(run.program.buttonBar()->pageButton(page)->toolTip(), QStringLiteral("Tab %1 Tool Tip").arg(page));
        QCOMPARE(run.find<QLineEdit>(QStringLiteral("txttab%1tool").arg(page))->text(),
                 QStringLiteral("Tab %1 Tool Tip").arg(page));
    }
    QCOMPARE(tabs->tabText(6), QStringLiteral("Set-Up"));
    QCOMPARE(tabs->tabText(7), QStringLiteral("Orvane"));
    QCOMPARE(tabs->tabText(8), QStringLiteral("DataBase"));
    QVERIFY(run.find<QRadioButton>("optVB")->isChecked());
    QVERIFY(run.find<QRadioButton>("opthorizontal")->isChecked());
    QVERIFY(run.find<QRadioButton>("optontop")->isChecked());
    QVERIFY(run.find<QRadioButton>("optautooff")->isChecked());
    QVERIFY(!run.find<QRadioButton>("opterron")->isChecked());
    QVERIFY(!run.find<QRadioButton>("opterroff")->isChecked());
    QVERIFY(run.program.state().displayErrorMsg);
    QVERIFY(run.program.buttonBar()->isHorizontal());
    QCOMPARE(run.window()->templateBox()->toPlainText().count('\n'), 20);
    // A first start in an empty folder makes the pages and a starter database.
    QVERIFY(QFile::exists(m_dir->filePath("Tab1.txt")));
    QVERIFY(QFile::exists(m_dir->filePath("kodalin.mdb")));
    QVERIFY(run.window()->statusPanels()->panelText(2).startsWith("Database:  "));
    QVERIFY(run.window()->statusPanels()->panelText(2).endsWith(" Records"));

    // Nothing unsaved after start-up.
    QCOMPARE(run.program.tracker().settingsChanged(), 0);
    QCOMPARE(run.window()->statusPanels()->panelText(1), QStringLiteral("Kodalin"));
    QCOMPARE(run.window()->statusPanels()->panel(1)->toolTip(), QStringLiteral("Version 1.02.0005  July 1999"));
    for (const char *name : {"mnusavetabs", "mnufilesave", "mnuSaveBoth"})
        QVERIFY(!run.window()->menus()->action(name)->isEnabled());
    for (const char *name : {"mnusaveset", "mnuSaveText", "mnuSaveBoth"})
        QVERIFY(!run.program.buttonBar()->action(name)->isEnabled());
    QVERIFY(run.prompts.shown().isEmpty());
    QCOMPARE(run.terminator.count(), 0);
    // The one question of every start: which database.
    QCOMPARE(run.prompts.standingShown().size(), 1);
    QCOMPARE(run.prompts.standingShown().first().text,
             QStringLiteral("Welcome to Kodalin\r\n\r\nClick Yes for Default Database?\r\n\r\n"
                            "Click No to select another Database \r\nor to perform Database Maintaince"));
}

void TestProgram::savingWritesEveryControlAndSurvivesARestart()
{
    {
        Run run(settingsFile(), m_dir->path());
        QVERIFY(run.start());
        run.find<QLineEdit>("txtlist210")->setText("Tenth of list two");
        run.find<QLineEdit>("txtfun3")->setText("Language");
        run.find<QRadioButton>("optvertical")->setChecked(true);
        run.find<QCheckBox>("chkEventTwo")->setChecked(true);
        run.find<QLineEdit>("txttab3name")->setText("Funct");
        QVERIFY(run.program.tracker().isEnabled(ChangeTracker::Group::Settings));

        run.program.saveCommands().saveSettings();
        QCOMPARE(run.prompts.texts(), QStringList{"Settings Saved"});
        QCOMPARE(run.prompts.shown().first().icon, Prompts::Icon::Information);
        QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Kodalin"));
        QCOMPARE(run.program.tracker().settingsChanged(), 0);
        QVERIFY(!run.program.tracker().isEnabled(ChangeTracker::Group::Settings));
    }
    IniSettingsStore stored(settingsFile());
    QCOMPARE(stored.read("Information", "List210", {}), QStringLiteral("Tenth of list two"));
    QCOMPARE(stored.read("General", "FunThree", {}), QStringLiteral("Language"));
    QCOMPARE(stored.read("Preferences", "ISVertical", {}), QStringLiteral("True"));
    QCOMPARE(stored.read("Preferences", "ISHorizontal", {}), QStringLiteral("False"));
    QCOMPARE(stored.read("Preferences", "EventTwo", {}), QStringLiteral("1"));
    QCOMPARE(stored.read("Preferences", "TabThreename", {}), QStringLiteral("Funct"));
    QCOMPARE(stored.read("Settings", "Title", {}), QStringLiteral("[Kodalin  Comment/Code and Line Insertion]"));

    Run again(settingsFile(), m_dir->path());
    QVERIFY(again.start());
    QCOMPARE(again.find<QLineEdit>("txtlist210")->text(), QStringLiteral("Tenth of list two"));
    QCOMPARE(again.window()->tabStrip()->tabText(2), QStringLiteral("Funct"));
    QVERIFY(!again.program.buttonBar()->isHorizontal());
    QCOMPARE(again.find<QCheckBox>("chkEventTwo")->text(), QStringLiteral("Event ON"));
    QCOMPARE(again.find<QCheckBox>("chkEventON")->text(), QStringLiteral("Event OFF"));
}

void TestProgram::missingBarPositionPlacesTheBarAt100()
{
    {
        Run run(settingsFile(), m_dir->path());
        QVERIFY(run.start());
    }
    {
        QSettings raw(settingsFile(), QSettings::IniFormat);
        raw.remove("Preferences/OpenLeft");
        raw.remove("Preferences/OpenTop");
    }
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    QCOMPARE(run.program.buttonBar()->savedPosition(), QPoint(100, 100));
}

void TestProgram::startUpCountsNothing()
{
    Run run(settingsFile(), m_dir->path());
    // Loading the window selects options (which count) and fills boxes
    // (which do not count while loading); start-up clears both.
    QVERIFY(run.start());
    QCOMPARE(run.program.tracker().settingsChanged(), 0);
    QCOMPARE(run.program.tracker().textChanged(), 0);
    for (int page = 1; page <= 6; ++page)
        QVERIFY(!run.program.tracker().pageModified(page));
}

void TestProgram::editsDriveTheReminder()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    MainWindow *window = run.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    PageTextEdit *page3 = window->pageBox(3);
    page3->setFocus();
    QTest::keyClicks(page3, "abc");
    QVERIFY(run.program.tracker().pageModified(3));
    QCOMPARE(window->statusPanels()->panelText(1), QStringLiteral("Need to save: Text"));
    QVERIFY(window->menus()->action("mnufilesave")->isEnabled());
    QVERIFY(window->toolbar()->button(4)->isEnabled());
    QVERIFY(!window->menus()->action("mnusavetabs")->isEnabled());
    QVERIFY(run.program.buttonBar()->action("mnuSaveText")->isEnabled());

    QLineEdit *caption = run.find<QLineEdit>("txttab3name");
    caption->setFocus();
    QTest::keyClick(caption, Qt::Key_Backspace);
    run.find<QPushButton>("cmdfoc")->setFocus(); // leaving the box counts
    QCOMPARE(window->statusPanels()->panelText(1), QStringLiteral("Need to save: Settings and Text"));
    QCOMPARE(window->statusPanels()->panel(1)->toolTip(), QStringLiteral("Save Reminder"));
    QVERIFY(window->menus()->action("mnusavetabs")->isEnabled());
    QVERIFY(window->menus()->action("mnufilesave")->isEnabled());
    QVERIFY(window->menus()->action("mnuSaveBoth")->isEnabled());
    QCOMPARE(run.program.settings().value("TabThreename"), QStringLiteral("Tab "));
}

void TestProgram::passingThroughBoxesCountsNothing()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    MainWindow *window = run.window();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Through the caption and tooltip boxes and out again, typing nothing.
    for (const char *name : {"txttab2name", "txttab2tool", "txttab1tool"}) {
        run.find<QLineEdit>(name)->setFocus();
        QTRY_VERIFY(run.find<QLineEdit>(name)->hasFocus());
    }
    window->parkFocus();
    QCOMPARE(run.program.tracker().settingsChanged(), 0);
    QCOMPARE(window->statusPanels()->panelText(1), QStringLiteral("Kodalin"));

    // A change of value, left: counted. Typed back to what it was: nothing new.
    QLineEdit *tip = run.find<QLineEdit>("txttab2tool");
    tip->setFocus();
    QTRY_VERIFY(tip->hasFocus());
    QTest::keyClick(tip, Qt::Key_X);
    QTest::keyClick(tip, Qt::Key_Backspace);
    window->parkFocus();
    QCOMPARE(run.program.tracker().settingsChanged(), 0);
    tip->setFocus();
    QTRY_VERIFY(tip->hasFocus());
    QTest::keyClick(tip, Qt::Key_X);
    window->parkFocus();
    QCOMPARE(run.program.tracker().settingsChanged(), 1);
    QCOMPARE(window->statusPanels()->panelText(1), QStringLiteral("Need to save: Settings"));
}

void TestProgram::reopenedWindowShowsWhatIsUnsaved()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    QPointer<MainWindow> window = run.window();
    window->show();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    // Loading again selects the options, which is no change of the user's.
    window = run.window();
    QCOMPARE(run.program.tracker().settingsChanged(), 0);
    QCOMPARE(window->statusPanels()->panelText(1), QStringLiteral("Kodalin"));
    for (const char *name : {"mnusavetabs", "mnufilesave", "mnuSaveBoth"})
        QVERIFY(!window->menus()->action(name)->isEnabled());

    // A change made on the Button Bar while the window is unloaded stays
    // unsaved in the window loaded afterwards, and is what a save writes.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    run.program.buttonBar()->action("mnuAutoEventOn")->trigger();
    window = run.window();
    QCOMPARE(window->statusPanels()->panelText(1), QStringLiteral("Need to save: Settings"));
    QVERIFY(window->menus()->action("mnusavetabs")->isEnabled());
    QVERIFY(run.find<QCheckBox>("chkEventON")->isChecked());
    run.program.saveCommands().saveSettings();
    QCOMPARE(IniSettingsStore(settingsFile()).read("Preferences", "EventOn", {}), QStringLiteral("1"));
    QCOMPARE(window->statusPanels()->panelText(1), QStringLiteral("Kodalin"));
}

void TestProgram::exitWithUnsavedSettingsYesSavesAndKeepsRunning()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    run.find<QRadioButton>("optnottop")->setChecked(true);
    run.prompts.setAutoAcknowledge(false);
    run.prompts.answer(Prompts::Answer::Yes);
    run.program.buttonBar()->action("mnuFileExit")->trigger();
    QCOMPARE(run.prompts.texts().size(), 2);
    QVERIFY(run.prompts.texts().at(0).startsWith("Your settings have been changed."));
    QCOMPARE(run.prompts.texts().at(1), QStringLiteral("Settings Saved"));
    QCOMPARE(run.terminator.count(), 0);
    QVERIFY(run.program.buttonBar()->isVisible());
    QCOMPARE(IniSettingsStore(settingsFile()).read("Preferences", "NotOnTop", {}), QStringLiteral("True"));
    // The reminder and the save commands say so at once.
    QCOMPARE(run.window()->statusPanels()->panelText(1), QStringLiteral("Kodalin"));
    QVERIFY(!run.window()->menus()->action("mnusavetabs")->isEnabled());

    // Nothing unsaved now: Exit closes the bar and the program ends.
    run.program.buttonBar()->action("mnuFileExit")->trigger();
    QCOMPARE(run.terminator.count(), 1);
}

void TestProgram::backupReminder_data()
{
    QTest::addColumn<QString>("backupRem");
    QTest::addColumn<int>("daysAgo"); // -1: empty date
    QTest::addColumn<bool>("shown");
    QTest::newRow("15 days") << "1" << 15 << true;
    QTest::newRow("14 days") << "1" << 14 << false;
    QTest::newRow("a year") << "1" << 365 << true;
    QTest::newRow("switched off") << "0" << 365 << false;
    QTest::newRow("empty date counts as today") << "1" << -1 << false;
}

void TestProgram::backupReminder()
{
    QFETCH(QString, backupRem);
    QFETCH(int, daysAgo);
    QFETCH(bool, shown);
    const QDate today(2026, 12, 12);
    {
        Run first(settingsFile(), m_dir->path(), today);
        QVERIFY(first.start());
    }
    {
        QSettings raw(settingsFile(), QSettings::IniFormat);
        raw.setValue("Preferences/BackupRem", backupRem);
        raw.setValue("Preferences/BackDate", daysAgo < 0 ? QString() : today.addDays(-daysAgo).toString(Qt::ISODate));
    }
    Run run(settingsFile(), m_dir->path(), today);
    QVERIFY(run.start());
    if (!shown) {
        QVERIFY(run.prompts.shown().isEmpty());
        return;
    }
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Back-up Reminder"));
    QCOMPARE(run.prompts.shown().first().text,
             "Your last Database back-up was on\r\n" + today.addDays(-daysAgo).toString("MM/dd/yyyy")
                 + "\r\n\r\nPlease backup your database soon.");
}

void TestProgram::unreadableSettingIsReportedAndLoadingGoesOn()
{
    {
        Run first(settingsFile(), m_dir->path());
        QVERIFY(first.start());
    }
    {
        QSettings raw(settingsFile(), QSettings::IniFormat);
        raw.setValue("Preferences/ISVertical", "sideways");
        raw.setValue("Preferences/BackupRem", "abc");
        raw.setValue("Preferences/TabTwoName", "Later");
    }
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    // One box names every value that cannot be used, its key and the file.
    QCOMPARE(run.prompts.texts(),
             QStringList{"The setting ISVertical in " + settingsFile()
                         + " holds \"sideways\", which is not True or False; the default False is used.\r\n"
                           "The setting BackupRem in "
                         + settingsFile() + " holds \"abc\", which is not a number; the default 0 is used."});
    QCOMPARE(run.prompts.shown().first().icon, Prompts::Icon::Exclamation);
    QCOMPARE(run.window()->tabStrip()->tabText(1), QStringLiteral("Later"));
    QVERIFY(!run.find<QRadioButton>("optvertical")->isChecked());
    QVERIFY(!run.find<QCheckBox>("chkBackupReminder")->isChecked());
    QVERIFY(run.program.buttonBar()->isVisible());
    QVERIFY(run.program.buttonBar()->isHorizontal());
}

void TestProgram::startOnASettingsFile_data()
{
    QTest::addColumn<QString>("file");      // what the settings file holds at the start
    QTest::addColumn<QString>("damage");    // empty: no message, no copy
    QTest::addColumn<QString>("caption");   // of page 1 afterwards
    QTest::newRow("marker missing, values present") << "no marker" << QString() << "Mine";
    QTest::newRow("cut off before the last section") << "cut" << "it ends before its last section" << "Mine";
    QTest::newRow("random bytes") << "random" << "it holds bytes that are not text" << "Tab 1";
    QTest::newRow("empty file") << "empty" << QString() << "Tab 1";
}

void TestProgram::startOnASettingsFile()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, caption);
    {
        Run first(settingsFile(), m_dir->path());
        QVERIFY(first.start());
    }
    {
        QSettings raw(settingsFile(), QSettings::IniFormat);
        raw.setValue("Preferences/TabOneName", "Mine");
        raw.setValue("Preferences/OpenTop", "250");
        raw.remove("Settings/DefaultsWritten");
        raw.remove("Preferences/TabSixTool");
    }
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QByteArray content = settings.readAll();
    settings.close();
    if (file == "cut") {
        content = content.left(content.indexOf("[Settings]"));
    } else if (file == "random") {
        content = QByteArray(2048, '\0');
        QRandomGenerator generator(1999);
        generator.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
    } else if (file == "empty") {
        content.clear();
    }
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write(content);
    settings.close();

    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    QCOMPARE(run.window()->tabStrip()->tabText(0), caption);
    QCOMPARE(run.program.buttonBar()->pageButton(1)->text(), caption);
    QCOMPARE(run.program.buttonBar()->pageButton(6)->toolTip(), QStringLiteral("Tab 6 Tool Tip"));
    const QStringList copies = QDir(m_dir->path()).entryList({"Kodalin.ini.damaged-*"}, QDir::Files);
    if (damage.isEmpty()) {
        QVERIFY(run.prompts.shown().isEmpty());
        QVERIFY(copies.isEmpty());
    } else {
        QCOMPARE(copies.size(), 1);
        const QString copy = m_dir->filePath(copies.first());
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        QCOMPARE(run.prompts.texts(),
                 QStringList{"The settings file " + settingsFile() + " could not be read whole: " + damage
                             + ".\r\nThe settings that could be read are used and the others take their defaults. "
                               "The file as it was is kept as "
                             + copy + "."});
    }
    // Values that were there are kept in the file, missing ones got defaults.
    IniSettingsStore after(settingsFile());
    QCOMPARE(after.read("Preferences", "TabOneName", {}), caption);
    QCOMPARE(after.read("Preferences", "TabSixTool", {}), QStringLiteral("Tab 6 Tool Tip"));
    QCOMPARE(after.read("Preferences", "OpenTop", {}), file == "random" || file == "empty" ? "100" : "250");
    QVERIFY(after.contains("Settings", "DefaultsWritten"));
}

void TestProgram::tabSelection_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("editEnabled");
    QTest::addColumn<bool>("database");
    QTest::addColumn<QString>("panel");
    QTest::newRow("text page") << 4 << true << false << "Tab - Tab 4";
    QTest::newRow("set-up") << 7 << false << false << "Tab - Set-Up";
    QTest::newRow("template") << 8 << false << false << "Tab - Orvane";
    QTest::newRow("database") << 9 << true << true << "Tab - DataBase";
}

void TestProgram::tabSelection()
{
    QFETCH(int, page);
    QFETCH(bool, editEnabled);
    QFETCH(bool, database);
    QFETCH(QString, panel);
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    MainWindow *window = run.window();
    window->selectTab(page);
    QCOMPARE(window->currentPage(), page);
    MainToolbar *toolbar = window->toolbar();
    // Hidden buttons are disabled anyway; the edit group's state shows on the visible ones.
    for (const char *key : {"Undo", "SelAll", "Copy", "Cut", "Paste", "Print"})
        if (toolbar->buttonByKey(key)->isVisible())
            QCOMPARE(toolbar->buttonByKey(key)->isEnabled(), editEnabled);
    QCOMPARE(window->menus()->menu("mnuedit")->isEnabled(), editEnabled);
    QCOMPARE(window->menus()->menu("mnuData")->isEnabled(), database);
    for (const char *key : {"Wrench", "Note12", "SaveAll", "Undo", "Copy"})
        QCOMPARE(toolbar->buttonByKey(key)->isVisible(), !database);
    for (const char *key : {"Help", "Cancel", "Find", "AddNew", "Delete", "Save", "First", "Last"})
        QCOMPARE(toolbar->buttonByKey(key)->isVisible(), database);
    QVERIFY(toolbar->buttonByKey("Misc201")->isVisible());
    QVERIFY(toolbar->buttonByKey("Print")->isVisible());
    QCOMPARE(window->statusPanels()->panelText(3), panel);
}

void TestProgram::pagesAreShownWhenTheirTabIs()
{
    for (int page = 1; page <= 6; ++page) {
        QFile file(m_dir->filePath(QStringLiteral("Tab%1.txt").arg(page)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("{\\rtf1\\ansi page %1\\par}").arg(page).toLatin1());
    }
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    MainWindow *window = run.window();
    // A box holds its page's document only once it is seen (a document in a
    // box is laid out in full, shown or not).
    PageTextEdit *box = window->textPage(2)->textBox();
    QVERIFY(box->toPlainText().isEmpty());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->selectTab(2);
    QCOMPARE(box->toPlainText(), QStringLiteral("page 2"));
    QCOMPARE(box->document(), run.program.pages().document(2));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, " typed");
    QVERIFY(run.program.tracker().pageModified(2));
    QCOMPARE(run.program.pages().plainText(2), QStringLiteral("page 2 typed"));
    QVERIFY(!run.program.tracker().pageModified(3));
}

void TestProgram::databaseUnavailableFallsBackToPageOne()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    MainWindow *window = run.window();
    window->selectTab(4);
    window->setDatabaseUnavailable(true);
    window->selectTab(9);
    QCOMPARE(window->currentPage(), 1);
    QCOMPARE(window->statusPanels()->panelText(3), QStringLiteral("Tab - 1 "));
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Database Load Error"));
    QCOMPARE(run.prompts.shown().first().text, QStringLiteral("Database is not available\r\nSelecting Tab 1"));
    // The toolbar keeps the state of the page before.
    QVERIFY(window->toolbar()->buttonByKey("Wrench")->isVisible());
    QVERIFY(!window->menus()->menu("mnuData")->isEnabled());
}

void TestProgram::readOnlyDatabaseIsShownAsSuch()
{
    const QString database = m_dir->filePath("kodalin.mdb");
    SnippetDatabase::create(database);
    QVERIFY(::chmod(QFile::encodeName(database).constData(), 0444) == 0);
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    MainWindow *window = run.window();
    window->selectTab(9);
    QVERIFY2(window->statusPanels()->panelText(2).endsWith(" Records (read-only)"),
             qPrintable(window->statusPanels()->panelText(2)));
    for (const char *name : {"mnuDataAdd", "mnuDataSave", "mnuDataDelete"})
        QVERIFY2(!window->menus()->action(name)->isEnabled(), name);
    for (const char *key : {"AddNew", "Save", "Delete"})
        QVERIFY2(!window->toolbar()->buttonByKey(key)->isEnabled(), key);
    QVERIFY(run.prompts.shown().isEmpty());
}

void TestProgram::captionBoxFollowsTypingAndLimitsToFive()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    run.window()->show();
    QLineEdit *box = run.find<QLineEdit>("txttab3name");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, "Fun");
    QCOMPARE(run.window()->tabStrip()->tabText(2), QStringLiteral("Fun"));
    QCOMPARE(run.program.buttonBar()->pageButton(3)->text(), QStringLiteral("Fun"));
    QTest::keyClicks(box, "ctions");
    QCOMPARE(box->text(), QStringLiteral("Funct"));
    QCOMPARE(run.program.buttonBar()->pageButton(3)->text(), QStringLiteral("Funct"));

    // Enter moves on instead of being typed.
    QLineEdit *tool = run.find<QLineEdit>("txttab2tool");
    tool->setFocus();
    QTest::keyClick(tool, Qt::Key_Return);
    QTRY_VERIFY(!tool->hasFocus());
    QCOMPARE(tool->text(), QStringLiteral("Tab 2 Tool Tip"));
}

void TestProgram::closingTheProgramSetupReminds()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    SetupPage *setup = run.window()->setupPageWidget();
    control<QPushButton>(setup, "cmdopenset")->click();
    QVERIFY(!control<QWidget>(setup, "picset1")->isHidden());
    control<QPushButton>(setup, "cmdcloseset")->click();
    QVERIFY(control<QWidget>(setup, "picset1")->isHidden());
    QVERIFY(run.prompts.shown().isEmpty());

    control<QPushButton>(setup, "cmdopenset")->click();
    control<QLineEdit>(setup, QStringLiteral("txtOtherPrg%1").arg(5 + 1))->setText("Kate");
    control<QPushButton>(setup, "cmdcloseset")->click();
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Reminder"));
    QCOMPARE(run.prompts.shown().first().text, QStringLiteral("Remember to Save Settings."));
}

void TestProgram::closingTheFrameUnloadsOnlyWhenNothingIsUnsaved()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    QPointer<MainWindow> window = run.window();
    window->show();
    run.find<QLineEdit>("txtfun1")->setText("Edited");
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window); // kept: the edit is unsaved
    QCOMPARE(run.find<QLineEdit>("txtfun1")->text(), QStringLiteral("Edited"));

    run.program.saveCommands().saveSettings();
    window->show();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    // Loaded afresh from the settings in memory.
    QCOMPARE(run.find<QLineEdit>("txtfun1")->text(), QStringLiteral("Edited"));
}

void TestProgram::barInsertsWithTheMainWindowUnloaded()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    run.window()->pageBox(1)->setPlainText("first page");
    run.window()->pageBox(3)->setPlainText("third page");
    run.program.saveCommands().saveText();
    QPointer<MainWindow> window = run.window();
    window->show();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    const qsizetype questionsBefore = run.prompts.standingShown().size();

    // Straight from the pages the program holds: no window is built, no
    // question asked.
    run.desktop.windows << "Project1 - Microsoft Visual Basic [Design]";
    run.program.buttonBar()->pageButton(3)->click();
    QCOMPARE(run.desktop.received, QStringList{"Project1 - Microsoft Visual Basic [Design]: third page"});
    // Page 1's event line comes from the settings in memory.
    run.program.settings().setValue("Event", "'Changed at event ");
    run.program.eventSwitches().setOn(1, true);
    run.program.buttonBar()->pageButton(1)->click();
    QCOMPARE(run.desktop.received.size(), 2);
    QVERIFY(run.desktop.received.at(1).contains("'Changed at event 1"));
    QVERIFY(run.desktop.received.at(1).contains("first page"));
    QVERIFY(!run.program.isMainWindowLoaded());
    QCOMPARE(run.prompts.standingShown().size(), questionsBefore);
    QVERIFY(run.prompts.shown().isEmpty());
}

// The question which database to open belongs to the main window, which
// loads behind it: the bar inserts meanwhile, and what needs the main
// window comes once it has loaded.
void TestProgram::barIsUsableWhileTheDatabaseQuestionIsOpen()
{
    {
        Run first(settingsFile(), m_dir->path());
        QVERIFY(first.start());
        first.window()->pageBox(3)->setPlainText("third page");
        first.program.saveCommands().saveText();
    }
    Run run(settingsFile(), m_dir->path());
    run.desktop.windows << "Project1 - Microsoft Visual Basic [Design]";
    bool asked = false;
    bool setupShownAtOnce = true;
    run.prompts.whileShown(QStringLiteral("Database Maintaince"), [&] {
        asked = true;
        // The page is read on demand; the insertion happens at once.
        run.program.buttonBar()->pageButton(3)->click();
        run.program.buttonBar()->action("mnufilesetup")->trigger();
        setupShownAtOnce = run.program.isMainWindowLoaded() && run.window()->isVisible();
    });
    QVERIFY(run.start());
    QVERIFY(asked);
    const Prompts::Message question = run.prompts.standingShown().value(0);
    QCOMPARE(question.title, QStringLiteral("Database Maintaince"));
    QCOMPARE(question.window, static_cast<QObject *>(run.window()));
    QCOMPARE(run.desktop.received, QStringList{"Project1 - Microsoft Visual Basic [Design]: third page"});
    QVERIFY(!setupShownAtOnce);
    QVERIFY(run.window()->isVisible());
}

void TestProgram::hiddenErrorSwitchAndStatusPanels()
{
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    SetupPage *setup = run.window()->setupPageWidget();
    const auto doubleClick = [setup] {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), control<QLabel>(setup, "Label21")->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control<QLabel>(setup, "Label21"), &event);
    };
    QVERIFY(control<QGroupBox>(setup, "frmerror")->isHidden());
    doubleClick();
    QVERIFY(!control<QGroupBox>(setup, "frmerror")->isHidden());
    // Choosing "No" turns the error display off.
    control<QRadioButton>(setup, "opterroff")->setChecked(true);
    QVERIFY(!run.program.state().displayErrorMsg);
    doubleClick();
    QVERIFY(control<QGroupBox>(setup, "frmerror")->isHidden());

    MainStatusBar *status = run.window()->statusPanels();
    QCOMPARE(status->panel(4)->toolTip(), QLocale().toString(run.clock.now().date(), "dddd"));
    QVERIFY(!status->panelText(5).isEmpty());
}

void TestProgram::databaseQuestionCanBeTurnedOff()
{
    {
        Run first(settingsFile(), m_dir->path());
        first.prompts.tickCheckBoxes(true);
        QVERIFY(first.start());
        QCOMPARE(first.prompts.standingShown().size(), 1);
        QCOMPARE(first.prompts.standingShown().first().checkBox, QStringLiteral("Do not ask again"));
        // Kept at once: nothing is left unsaved for it.
        QCOMPARE(askSetting(), QStringLiteral("False"));
        QCOMPARE(first.program.tracker().settingsChanged(), 0);
        QVERIFY(!first.window()->menus()->action("mnuAskAtStart")->isChecked());
    }
    {
        // The next start opens the default database without asking.
        Run next(settingsFile(), m_dir->path());
        QVERIFY(next.start());
        QVERIFY(next.prompts.standingShown().isEmpty());
        QVERIFY(next.prompts.shown().isEmpty());
        QVERIFY(next.window()->statusPanels()->panelText(2).endsWith(" Records"));
        next.window()->selectTab(MainWindow::databasePage);
        QCOMPARE(next.window()->currentPage(), MainWindow::databasePage);

        // The menu asks again from the next start on.
        next.window()->menus()->action("mnuAskAtStart")->trigger();
        QCOMPARE(askSetting(), QStringLiteral("True"));
    }
    Run again(settingsFile(), m_dir->path());
    QVERIFY(again.start());
    QCOMPARE(again.prompts.standingShown().size(), 1);
    QVERIFY(again.window()->menus()->action("mnuAskAtStart")->isChecked());
}

void TestProgram::olderSettingsStillAskForTheDatabase()
{
    {
        Run first(settingsFile(), m_dir->path());
        QVERIFY(first.start());
        first.program.saveCommands().saveSettings();
    }
    {
        // As written before the question could be turned off.
        QSettings raw(settingsFile(), QSettings::IniFormat);
        QVERIFY(raw.contains("Preferences/AskDatabaseAtStart"));
        raw.remove("Preferences/AskDatabaseAtStart");
    }
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    QCOMPARE(run.prompts.standingShown().size(), 1);
    QCOMPARE(run.prompts.standingShown().first().title, QStringLiteral("Database Maintaince"));
    QVERIFY(run.prompts.shown().isEmpty()); // no complaint about the file
    QVERIFY(run.window()->menus()->action("mnuAskAtStart")->isChecked());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before); // loaded, not rewritten
}

void TestProgram::maintenanceDialogFromTheMenu()
{
    QSettings(settingsFile(), QSettings::IniFormat).setValue("Preferences/AskDatabaseAtStart", "False");
    Run run(settingsFile(), m_dir->path());
    QVERIFY(run.start());
    QVERIFY(run.prompts.standingShown().isEmpty());
    QString shown;
    QTimer::singleShot(0, this, [&shown] {
        if (auto *dialog = qobject_cast<MaintenanceDialog *>(QApplication::activeModalWidget())) {
            shown = dialog->windowTitle();
            dialog->cmd5->click(); // Cancel: the default database
        }
    });
    run.window()->menus()->action("mnuDataMaintDialog")->trigger();
    QCOMPARE(shown, QStringLiteral("Database Selection and Maintaince"));
    QVERIFY(run.window()->statusPanels()->panelText(2).endsWith(" Records"));
}

QTEST_MAIN(TestProgram)
#include "test_program.moc"
