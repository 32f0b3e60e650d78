// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"
#include "core/settings/inisettingsstore.h"
#include "core/state/changetracker.h"
#include "databasepagefixture.h"
#include "exclusivelock.h"
#include "fakeclock.h"
#include "gui/database/databaseselection.h"
#include "gui/database/gradientbackground.h"
#include "gui/database/maintenancedialog.h"
#include "gui/dialogs/busydialog.h"
#include "gui/dialogs/busytask.h"
#include "platform/database/databasemaintenance.h"
#include "platform/database/integritycheck.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "recordingterminator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

using Answer = Prompts::Answer;

// Database selection at start, the maintenance dialog and its commands, the
// backup from the menu and the last backup date. Today is 5 December 2026;
// the program started on 4 December (stamp "1204").
class TestDatabaseSelection : public QObject, private DatabasePageFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void welcomeQuestion_data();
    void welcomeQuestion();
    void dialogLooks();
    void differentDatabase_data();
    void differentDatabase();
    void backupFromTheDialog_data();
    void backupFromTheDialog();
    void backupFromTheMenu();
    void backupNeverReplacesTheOpenDatabase();
    void compactReplacesAnExistingFile();
    void compactNeverReplacesTheOpenDatabase();
    void compactThenSelect();
    void repairReportsWhatWasRecovered();
    void repairOfASoundFile();
    void fileWorkKeepsTheWindowAnswering_data();
    void fileWorkKeepsTheWindowAnswering();
    void lastBackupDate_data();
    void lastBackupDate();

private:
    QString makeDatabase(const QString &name, int records, int codeLength = 10);
    int recordCount(const QString &path);
    QStringList shownRecordsOf(const QString &path);
    // Runs `action` on the maintenance dialog the next time it is shown.
    void whenDialogShows(std::function<void(MaintenanceDialog *)> action) { m_dialogActions.push_back(std::move(action)); }
    void driveDialog();
    QString lastText() const { return m_prompts.shown().isEmpty() ? QString() : m_prompts.shown().last().text; }
    QStringList titles() const;

    std::unique_ptr<IniSettingsStore> m_store;
    std::unique_ptr<ChangeTracker> m_tracker;
    FakeClock m_clock;
    RecordingTerminator m_terminator;
    std::unique_ptr<DatabaseSelection> m_selection;
    int m_reminderBox = 1;
    std::deque<std::function<void(MaintenanceDialog *)>> m_dialogActions;
    QTimer m_driver;
    MaintenanceDialog *m_handled = nullptr;
    int m_dialogsShown = 0;
};

void TestDatabaseSelection::init()
{
    setUpPage();
    m_state.startStamp = QStringLiteral("1204");
    m_clock.set(QDateTime(QDate(2026, 12, 5), QTime(11, 0)));
    m_settings.setValue(QStringLiteral("BackDate"), QStringLiteral("2026-11-25"));
    m_settings.backupRem = 0;
    m_store = std::make_unique<IniSettingsStore>(m_dir->filePath(QStringLiteral("settings.conf")));
    m_tracker = std::make_unique<ChangeTracker>(m_state);
    m_prompts.setAutoAcknowledge(true);
    m_terminator = RecordingTerminator();
    m_reminderBox = 1;
    m_selection = std::make_unique<DatabaseSelection>(
        *m_db,
        DatabaseSelection::Seams{m_state, m_settings, *m_store, *m_tracker, m_prompts, m_dialogs, m_clock, *m_errors,
                                 [this] { m_terminator.terminateNow(); }, [this] { return m_reminderBox; }},
        m_window.get());
    m_dialogActions.clear();
    m_handled = nullptr;
    m_dialogsShown = 0;
    m_driver.setInterval(5);
    connect(&m_driver, &QTimer::timeout, this, &TestDatabaseSelection::driveDialog, Qt::UniqueConnection);
    m_driver.start();
}

void TestDatabaseSelection::cleanup()
{
    m_driver.stop();
    QVERIFY2(m_prompts.allAnswersUsed(), "a queued answer was not asked for");
    QVERIFY2(m_dialogActions.empty(), "the maintenance dialog was not shown as often as expected");
    QVERIFY2(m_dialogs.files.empty(), "a queued file was not asked for");
    m_selection.reset();
    tearDownPage();
}

void TestDatabaseSelection::driveDialog()
{
    MaintenanceDialog *dialog = m_selection ? m_selection->dialog() : nullptr;
    if (!dialog) {
        m_handled = nullptr;
        return;
    }
    if (dialog == m_handled || !dialog->isVisible())
        return;
    m_handled = dialog;
    ++m_dialogsShown;
    if (m_dialogActions.empty()) {
        QTest::qFail("unexpected maintenance dialog", __FILE__, __LINE__);
        dialog->cmd5->click();
        return;
    }
    auto action = std::move(m_dialogActions.front());
    m_dialogActions.pop_front();
    action(dialog);
}

QString TestDatabaseSelection::makeDatabase(const QString &name, int records, int codeLength)
{
    QList<DatabaseFixture::Row> rows;
    for (int i = 1; i <= records; ++i)
        rows.append({QStringLiteral("f%1").arg(i), QStringLiteral("k%1").arg(i),
                      QString(codeLength, QLatin1Char('a' + i % 26))});
    return createDatabase(name, rows);
}

int TestDatabaseSelection::recordCount(const QString &path)
{
    const SnippetDatabase database = SnippetDatabase::open(path);
    return RecordSet(database).recordCount();
}

QStringList TestDatabaseSelection::shownRecordsOf(const QString &path)
{
    const SnippetDatabase database = SnippetDatabase::open(path);
    RecordSet rs(database);
    QStringList values;
    for (; !rs.eof(); rs.moveNext())
        values << rs.text(QStringLiteral("Function1")) + QLatin1Char('|') + rs.text(QStringLiteral("ProgramCode"));
    return values;
}

QStringList TestDatabaseSelection::titles() const
{
    QStringList result;
    for (const auto &m : m_prompts.shown())
        result << m.title;
    return result;
}

// --- Start-up -----------------------------------------------------------------------

void TestDatabaseSelection::welcomeQuestion_data()
{
    QTest::addColumn<int>("answer"); // Yes, or No and then in the dialog:
    QTest::addColumn<QString>("inDialog");
    QTest::addColumn<bool>("opened");
    QTest::newRow("Yes") << int(Answer::Yes) << "" << true;
    QTest::newRow("No, Cancel") << int(Answer::No) << "cmd5" << true;
    QTest::newRow("No, close box") << int(Answer::No) << "close" << true;
    QTest::newRow("No, Exit") << int(Answer::No) << "exit" << false;
}

void TestDatabaseSelection::welcomeQuestion()
{
    QFETCH(int, answer);
    QFETCH(QString, inDialog);
    QFETCH(bool, opened);
    makeDatabase(QStringLiteral("kodalin.mdb"), 4);
    m_prompts.answer(Answer(answer));
    if (!inDialog.isEmpty())
        whenDialogShows([inDialog](MaintenanceDialog *dialog) {
            if (inDialog == QLatin1String("cmd5"))
                dialog->cmd5->click();
            else if (inDialog == QLatin1String("close"))
                dialog->close();
            else
                dialog->mnuFileExit->trigger();
        });
    m_selection->selectDatabase();

    const Prompts::Message welcome = m_prompts.shown().at(0);
    QCOMPARE(welcome.title, QStringLiteral("Database Maintaince"));
    QCOMPARE(welcome.icon, Prompts::Icon::Question);
    QCOMPARE(welcome.buttons, Prompts::Buttons::YesNo);
    QCOMPARE(welcome.text, QStringLiteral("Welcome to Kodalin\r\n\r\nClick Yes for Default Database?\r\n\r\n"
                                          "Click No to select another Database \r\nor to perform Database Maintaince"));
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_db->isOpen(), opened);
    if (opened)
        QCOMPARE(m_db->databasePath(), DatabaseController::defaultPath(m_dir->path()));
    QCOMPARE(m_terminator.terminated(), inDialog == QLatin1String("exit"));
    QCOMPARE(m_dialogsShown, inDialog.isEmpty() ? 0 : 1);
}

void TestDatabaseSelection::dialogLooks()
{
    m_prompts.answer(Answer::No);
    QList<QVariantList> help;
    whenDialogShows([&help](MaintenanceDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmDialogA"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Database Selection and Maintaince"));
        QCOMPARE(MaintenanceDialog::introductionText(),
                 QStringLiteral("              Kodalin\r\n\r\nDatabase Selection and Maintaince Screen\r\n\r\n"
                                "Please select from one of the choices below.\r\n\r\n\r\n"
                                "See help for instructions prior to Compacting or\r\nRepairing your database."));
        QCOMPARE(dialog->lblOne->text().split(QLatin1Char('\n')).size(), 9);
        const std::pair<QPushButton *, const char *> buttons[] = {
            {dialog->cmd1, "Different Database|Opens another database"},
            {dialog->cmd2, "Compact Database|Compacts the Database"},
            {dialog->cmd3, "Repair Database|Repairs Database"},
            {dialog->cmd4, "Backup Database|Performs Backup of Database"},
            {dialog->cmd5, "Cancel|Cancels and loads Default Database"}};
        for (const auto &[button, texts] : buttons)
            QCOMPARE(button->text() + QLatin1Char('|') + button->toolTip(), QString::fromLatin1(texts));
        QCOMPARE(dialog->Label1->text(), QStringLiteral("Database Last Backed-up on:"));
        QCOMPARE(dialog->lblBackDate->text(), QStringLiteral("11/25/2026"));
        QCOMPARE(dialog->mnuFileExit->text(), QStringLiteral("E&xit"));
        QCOMPARE(dialog->mnuFileContents->text(), QStringLiteral("&Contents"));
        QCOMPARE(dialog->mnuFileMaintHelp->text(), QStringLiteral("&Maintaince Help"));
        QCOMPARE(dialog->background->startColor(), QColor(20, 225, 211));
        QVERIFY(dialog->background->isDownwards());
        // The background is painted with the bands, brightest at the top.
        const QImage image = dialog->background->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() - 1, 0), QColor(20, 225, 211));
        QSignalSpy requests(dialog, &MaintenanceDialog::helpRequested);
        dialog->mnuFileContents->trigger();
        dialog->mnuFileMaintHelp->trigger();
        for (const QVariantList &request : requests)
            help << request;
        QVERIFY(dialog->isVisible()); // help leaves the dialog open
        dialog->cmd5->click();
    });
    QSignalSpy forwarded(m_selection.get(), &DatabaseSelection::helpRequested);
    m_selection->selectDatabase();
    QCOMPARE(help, (QList<QVariantList>{{15, 0}, {1, 51}}));
    QCOMPARE(forwarded.count(), 2);
    QVERIFY(m_db->isOpen());
}

// --- Different database ----------------------------------------------------------------

void TestDatabaseSelection::differentDatabase_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fileChosen");
    QTest::newRow("OK and a file") << int(Answer::Ok) << true;
    QTest::newRow("OK, file dialog cancelled") << int(Answer::Ok) << false;
    QTest::newRow("Cancel") << int(Answer::Cancel) << false;
}

void TestDatabaseSelection::differentDatabase()
{
    QFETCH(int, answer);
    QFETCH(bool, fileChosen);
    const QString other = makeDatabase(QStringLiteral("other.mdb"), 3);
    m_prompts.answer(Answer(answer));
    if (answer == int(Answer::Ok))
        m_dialogs.files.push_back(fileChosen ? std::optional<QString>(other) : std::nullopt);
    QSignalSpy unavailable(m_selection.get(), &DatabaseSelection::databaseUnavailable);
    m_selection->differentDatabase();

    const Prompts::Message question = m_prompts.shown().at(0);
    QCOMPARE(question.text, QStringLiteral("Please select the Database"));
    QCOMPARE(question.title, QStringLiteral("Select Database"));
    QCOMPARE(question.buttons, Prompts::Buttons::OkCancel);
    QCOMPARE(question.icon, Prompts::Icon::None);
    QCOMPARE(m_prompts.shown().size(), 2);
    const Prompts::Message result = m_prompts.shown().at(1);
    if (answer == int(Answer::Cancel)) {
        QCOMPARE(unavailable.count(), 1);
        QCOMPARE(result.title, QStringLiteral("No Database Selected"));
        QCOMPARE(result.icon, Prompts::Icon::Critical);
        QCOMPARE(result.text, QStringLiteral("No Database will be loaded."));
        QVERIFY(m_dialogs.requests.isEmpty());
        QVERIFY(!m_db->isOpen());
        return;
    }
    QCOMPARE(unavailable.count(), 0);
    QCOMPARE(m_dialogs.requests.size(), 1);
    QCOMPARE(m_dialogs.requests[0].title, QStringLiteral("Select Database"));
    QCOMPARE(m_dialogs.requests[0].fileName, QStringLiteral("kodalin.mdb"));
    QCOMPARE(m_dialogs.requests[0].folder, m_dir->path());
    QVERIFY(m_dialogs.requests[0].filter.contains(QLatin1String("*.mdb")));
    if (fileChosen) {
        QCOMPARE(result.title, QStringLiteral("Loading Database"));
        QCOMPARE(result.icon, Prompts::Icon::Information);
        QCOMPARE(result.text, QStringLiteral("Loading  ") + other);
        QCOMPARE(m_db->databasePath(), other);
        QCOMPARE(control<QComboBox>(m_page, "cmb1db")->currentText(), QStringLiteral("f1"));
    } else {
        // A cancelled file dialog ends the command with the standard report.
        QCOMPARE(result.title, QStringLiteral("Error "));
        QVERIFY2(result.text.startsWith(QLatin1String("Error #   32755 was generated by ")), qPrintable(result.text));
        QVERIFY(!m_db->isOpen());
    }
}

// --- Backup ---------------------------------------------------------------------------------

void TestDatabaseSelection::backupFromTheDialog_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes: default database") << int(Answer::Yes);
    QTest::newRow("No: a different one") << int(Answer::No);
}

void TestDatabaseSelection::backupFromTheDialog()
{
    QFETCH(int, answer);
    const QString source = makeDatabase(QStringLiteral("kodalin.mdb"), 5);
    const QString destination = m_dir->filePath(QStringLiteral("kodalin1204.mdb"));
    m_prompts.answer(Answer::No); // welcome
    whenDialogShows([](MaintenanceDialog *dialog) { dialog->cmd4->click(); });
    m_dialogs.files = {source, destination};
    m_reminderBox = 0;
    m_prompts.answer(Answer(answer));
    if (answer == int(Answer::No))
        m_prompts.answer(Answer::Cancel); // Please select the Database
    m_selection->selectDatabase();

    QCOMPARE(m_dialogs.requests.size(), 2);
    QCOMPARE(m_dialogs.requests[0].title, QStringLiteral("Select the file to Backup"));
    QCOMPARE(m_dialogs.requests[0].fileName, QStringLiteral("kodalin.mdb"));
    QCOMPARE(m_dialogs.requests[1].title, QStringLiteral("Compacted Database File - Save As"));
    // The name carries the day the program started.
    QCOMPARE(m_dialogs.requests[1].fileName, QStringLiteral("kodalin1204.mdb"));
    QCOMPARE(shownRecordsOf(destination), shownRecordsOf(source));

    QCOMPARE(m_prompts.shown().at(1).title, QStringLiteral("Backup Database"));
    QCOMPARE(m_prompts.shown().at(1).text, QStringLiteral("This will Backup your database files"));
    const Prompts::Message done = m_prompts.shown().at(2);
    QCOMPARE(done.title, QStringLiteral("Backup Complete"));
    QCOMPARE(done.buttons, Prompts::Buttons::YesNo);
    QCOMPARE(done.icon, Prompts::Icon::Information);
    QCOMPARE(done.text, QStringLiteral("Database ") + source + QStringLiteral("\r\n\r\n Backed Up As \r\n\r\n")
                            + destination
                            + QStringLiteral("\r\n\r\nClick Yes to continue loading with Default Database or\r\n"
                                             "No to open a different Database."));
    // Written at once: the reminder box's value and today's date.
    QSettings written(m_store->fileName(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("Preferences/BackupRem")).toString(), QStringLiteral("0"));
    QCOMPARE(written.value(QStringLiteral("Preferences/BackDate")).toString(), QStringLiteral("2026-12-05"));
    QCOMPARE(m_settings.value(QStringLiteral("BackDate")), QStringLiteral("2026-12-05"));
    if (answer == int(Answer::Yes)) {
        QCOMPARE(m_db->databasePath(), source);
    } else {
        QCOMPARE(m_prompts.shown().at(3).text, QStringLiteral("Please select the Database"));
        QVERIFY(!m_db->isOpen());
    }
}

void TestDatabaseSelection::backupFromTheMenu()
{
    // The open database, with a record added through the page, is what is
    // backed up: a complete copy.
    makeDatabase(QStringLiteral("kodalin.mdb"), 3);
    m_db->openDefaultDatabase();
    m_db->dbAddNew();
    control<QComboBox>(m_page, "cmb1db")->setCurrentText(QStringLiteral("added"));
    m_db->dbSave();
    const QString source = m_db->databasePath();
    const QString destination = m_dir->filePath(QStringLiteral("kodalin1205.mdb"));
    QFile::copy(source, destination); // an older backup of the same name is replaced
    m_dialogs.files = {source, destination};
    QVERIFY(m_tracker->settingsChanged() == 0);
    m_selection->backupFromMenu();

    QCOMPARE(m_dialogs.requests[1].fileName, QStringLiteral("kodalin1205.mdb")); // today, 5 December
    QCOMPARE(recordCount(destination), 4);
    QCOMPARE(shownRecordsOf(destination), shownRecordsOf(source));
    const Prompts::Message done = m_prompts.shown().last();
    QCOMPARE(done.buttons, Prompts::Buttons::Ok);
    QCOMPARE(done.title, QStringLiteral("Backup Complete"));
    QCOMPARE(done.text, QStringLiteral("Database ") + source + QStringLiteral("\r\n\r\n Backed Up As \r\n\r\n") + destination);
    // Nothing written to the store; the new date waits for the settings save.
    QVERIFY(!QFile::exists(m_store->fileName()) || !QSettings(m_store->fileName(), QSettings::IniFormat)
                                                        .contains(QStringLiteral("Preferences/BackDate")));
    QCOMPARE(m_settings.value(QStringLiteral("BackDate")), QStringLiteral("2026-12-05"));
    QVERIFY(m_tracker->settingsChanged() > 0);
    QVERIFY(m_db->isOpen());
}

void TestDatabaseSelection::backupNeverReplacesTheOpenDatabase()
{
    const QString open = makeDatabase(QStringLiteral("kodalin.mdb"), 3);
    const QString other = makeDatabase(QStringLiteral("other.mdb"), 5);
    m_db->openDefaultDatabase();
    const QByteArray bytes = DatabaseFixture::readAll(open);
    m_dialogs.files = {other, open};
    m_selection->backupFromMenu();
    QCOMPARE(m_prompts.shown().last().title, QStringLiteral("Error "));
    QCOMPARE(DatabaseFixture::readAll(open), bytes);
    QCOMPARE(m_settings.value(QStringLiteral("BackDate")), QStringLiteral("2026-11-25"));
    QCOMPARE(m_db->recordSet()->recordCount(), 3);
}

// --- Compact and repair ------------------------------------------------------------------

void TestDatabaseSelection::compactReplacesAnExistingFile()
{
    const QString source = makeDatabase(QStringLiteral("kodalin.mdb"), 20);
    const QString destination = makeDatabase(QStringLiteral("Ckodalin.mdb"), 2);
    const QByteArray sourceBytes = DatabaseFixture::readAll(source);
    // The save dialog's "Replace?" was answered Yes: it returned the existing file.
    m_prompts.answer(Answer::Yes);
    m_dialogs.files = {source, destination, destination};
    m_prompts.answer(Answer::Ok);
    m_selection->compactDatabase();

    QCOMPARE(titles(), (QStringList{"Compact Database", "File Name", "Database Compaction Complete", "Select Database",
                                    "Loading Database"}));
    QCOMPARE(m_prompts.shown().at(0).text, QStringLiteral("Are you sure you want to Compact\r\nthis Database?"));
    QCOMPARE(m_prompts.shown().at(1).text, QStringLiteral("The database file's name is kodalin.mdb"));
    QCOMPARE(m_dialogs.requests[0].title, QStringLiteral("Select the file to Compact"));
    QCOMPARE(m_dialogs.requests[1].title, QStringLiteral("Compacted Database File - Save As"));
    QCOMPARE(m_dialogs.requests[1].fileName, QStringLiteral("Ckodalin.mdb"));
    QCOMPARE(DatabaseFixture::readAll(source), sourceBytes);
    QCOMPARE(shownRecordsOf(destination), shownRecordsOf(source));
    QCOMPARE(m_db->databasePath(), destination);
    QCOMPARE(m_db->recordSet()->recordCount(), 20);
}

void TestDatabaseSelection::compactNeverReplacesTheOpenDatabase()
{
    const QString source = makeDatabase(QStringLiteral("kodalin.mdb"), 20);
    const QString open = makeDatabase(QStringLiteral("Ckodalin.mdb"), 3);
    QVERIFY(m_db->setDatabaseFile(open));
    const QByteArray bytes = DatabaseFixture::readAll(open);
    m_prompts.answer(Answer::Yes);
    m_dialogs.files = {source, open};
    m_selection->compactDatabase();

    QCOMPARE(titles(), (QStringList{"Compact Database", "File Name", "Error "}));
    QVERIFY2(lastText().contains(QLatin1String("is the database in use")), qPrintable(lastText()));
    QCOMPARE(DatabaseFixture::readAll(open), bytes);
    QCOMPARE(m_db->databasePath(), open);
    QCOMPARE(m_db->recordSet()->recordCount(), 3);
}

void TestDatabaseSelection::compactThenSelect()
{
    const QString source = makeDatabase(QStringLiteral("kodalin.mdb"), 20);
    const QByteArray sourceBytes = DatabaseFixture::readAll(source);
    const QString destination = m_dir->filePath(QStringLiteral("Ckodalin.mdb"));
    // First answered No: the dialog comes back; then the compaction runs
    // and ends in "Please select the Database", where the compacted file is chosen.
    m_prompts.answer(Answer::No);
    whenDialogShows([](MaintenanceDialog *dialog) { dialog->cmd2->click(); });
    m_prompts.answer(Answer::Yes);
    m_dialogs.files = {source, destination, destination};
    m_prompts.answer(Answer::Ok);
    m_selection->compactDatabase();

    QCOMPARE(titles(), (QStringList{"Compact Database", "Compact Database", "File Name", "Database Compaction Complete",
                                    "Select Database", "Loading Database"}));
    QCOMPARE(m_prompts.shown().at(3).text, QStringLiteral("Database ") + source
                                               + QStringLiteral("\r\n\r\n Compacted to \r\n\r\n") + destination
                                               + QStringLiteral("\r\n\r\nPlease select the Database to open"));
    QCOMPARE(DatabaseFixture::readAll(source), sourceBytes);
    QCOMPARE(shownRecordsOf(destination), shownRecordsOf(source));
    QCOMPARE(m_db->databasePath(), destination);
}

void TestDatabaseSelection::repairReportsWhatWasRecovered()
{
    // Long codes spread the records over many pages; a run of them is wrecked.
    const QString path = makeDatabase(QStringLiteral("kodalin.mdb"), 300, 1500);
    m_db->openDefaultDatabase();
    // The background structure check reads the file too: the damage comes after it.
    m_db->database()->integrityCheck().waitForResult();
    QByteArray bytes = DatabaseFixture::readAll(path);
    const int pageSize = 4096;
    QVERIFY(bytes.size() > 120 * pageSize);
    bytes.replace(60 * pageSize, 5 * pageSize, QByteArray(5 * pageSize, '\x7f'));
    QVERIFY(DatabaseFixture::writeAll(path, bytes));
    // The damaged file is the one open (it was opened before the damage):
    // the page lets go of it before it is replaced.
    m_prompts.answer(Answer::Yes);
    m_dialogs.files = {path};
    m_prompts.answer(Answer::Cancel);
    m_selection->repairDatabase();

    QCOMPARE(titles(), (QStringList{"Repair Database", "File Name", "Database Repair Complete", "Select Database",
                                    "No Database Selected"}));
    QCOMPARE(m_prompts.shown().at(0).text, QStringLiteral("Are you sure you want to Repair\r\nthis Database?"));
    QCOMPARE(m_dialogs.requests[0].title, QStringLiteral("Select the file to Repair"));
    QVERIFY(m_dialogs.requests[0].filter.contains(QLatin1String("*.mdb")));
    const QStringList lines = m_prompts.shown().at(2).text.split(crlf);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QStringLiteral("Repair of ") + path + QStringLiteral(" sucessful."));
    const int recovered = recordCount(path);
    QVERIFY2(recovered > 250 && recovered < 300, qPrintable(QString::number(recovered)));
    QCOMPARE(lines[2], QStringLiteral("%1 records were recovered.").arg(recovered));
    QCOMPARE(lines[3], QStringLiteral("The damaged file is kept as ") + path + QStringLiteral(".damaged."));
    QCOMPARE(lines[5], QStringLiteral("Please select the Database to open"));
    QCOMPARE(DatabaseFixture::readAll(path + QStringLiteral(".damaged")), bytes);
    QVERIFY(DatabaseMaintenance::integrityProblems(path).isEmpty());
    // Nothing keeps writing into the file that was set aside.
    QVERIFY(!m_db->isOpen());
}

void TestDatabaseSelection::repairOfASoundFile()
{
    const QString path = makeDatabase(QStringLiteral("kodalin.mdb"), 5);
    const QByteArray bytes = DatabaseFixture::readAll(path);
    m_prompts.answer(Answer::Yes);
    m_dialogs.files = {path};
    m_prompts.answer(Answer::Cancel);
    QSignalSpy unavailable(m_selection.get(), &DatabaseSelection::databaseUnavailable);
    m_selection->repairDatabase();
    QCOMPARE(m_prompts.shown().at(2).text,
             QStringLiteral("Repair of ") + path + QStringLiteral(" sucessful.\r\n\r\nPlease select the Database to open"));
    QCOMPARE(DatabaseFixture::readAll(path), bytes);
    QCOMPARE(lastText(), QStringLiteral("No Database will be loaded."));
    QCOMPARE(unavailable.count(), 1);
}

// Backup, compaction and repair run on a worker, with the window of long
// work. The file stays locked until that window has been seen, so the work
// cannot end before.
void TestDatabaseSelection::fileWorkKeepsTheWindowAnswering_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("windows"); // the texts of the windows seen, in order
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("backup") << "backup" << QStringList{"Backing up the database..."}
                            << QStringList{"Backup Database", "Backup Complete"};
    QTest::newRow("compact") << "compact" << QStringList{"Compacting the database..."}
                             << QStringList{"Compact Database", "File Name", "Database Compaction Complete",
                                            "Select Database", "No Database Selected"};
    QTest::newRow("repair") << "repair" << QStringList{"Checking the database...", "Repairing the database..."}
                            << QStringList{"Repair Database", "File Name", "Database Repair Complete",
                                           "Select Database", "No Database Selected"};
}

void TestDatabaseSelection::fileWorkKeepsTheWindowAnswering()
{
    QFETCH(QString, command);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, titles);
    BusyTask::setDialogDelayMs(0);
    const QString source = makeDatabase(QStringLiteral("kodalin.mdb"), 20);
    const QString destination = m_dir->filePath(QStringLiteral("copy.mdb"));
    auto lock = std::make_unique<ExclusiveLock>(source);
    QVERIFY(lock->isHeld());
    QStringList seen;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<BusyDialog *>(widget);
            if (dialog && dialog->isVisible() && (seen.isEmpty() || seen.last() != dialog->text())) {
                seen << dialog->text();
                lock.reset();
            }
        }
    });
    watcher.start(0);
    if (command == QLatin1String("backup")) {
        m_dialogs.files = {source, destination};
        m_selection->backupFromMenu();
    } else if (command == QLatin1String("compact")) {
        m_prompts.answer(Answer::Yes);
        m_dialogs.files = {source, destination};
        m_prompts.answer(Answer::Cancel);
        m_selection->compactDatabase();
    } else {
        m_prompts.answer(Answer::Yes);
        m_dialogs.files = {source};
        m_prompts.answer(Answer::Cancel);
        m_selection->repairDatabase();
    }
    watcher.stop();
    BusyTask::setDialogDelayMs(1000);
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first(), windows.first());
    // Quick work may end before its window is painted.
    for (const QString &text : seen)
        QVERIFY2(windows.contains(text), qPrintable(text));
    QCOMPARE(this->titles(), titles);
    if (command != QLatin1String("repair"))
        QCOMPARE(shownRecordsOf(destination), shownRecordsOf(source));
    QVERIFY(!QApplication::overrideCursor());
}

// --- Last backup date ------------------------------------------------------------------------

void TestDatabaseSelection::lastBackupDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("backupFirst");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString last = QStringLiteral("Your database was last backed up on:\r\n");
    QTest::newRow("day 14") << QDate(2026, 12, 9) << false << "Database Back-up Information"
                            << last + "11/25/2026\r\n\r\nYour next reminder to Backup will be:\r\n12/10/2026";
    QTest::newRow("day 15") << QDate(2026, 12, 10) << false << "Kodalin"
                            << last + "11/25/2026\r\n\r\nBackup is overdue.  Please backup your data!";
    // A backup in this run shows its date, but the reminder date stays the one from the start.
    QTest::newRow("after a backup") << QDate(2026, 12, 5) << true << "Database Back-up Information"
                                    << last + "12/05/2026\r\n\r\nYour next reminder to Backup will be:\r\n12/10/2026";
}

void TestDatabaseSelection::lastBackupDate()
{
    QFETCH(QDate, today);
    QFETCH(bool, backupFirst);
    QFETCH(QString, title);
    QFETCH(QString, text);
    makeDatabase(QStringLiteral("kodalin.mdb"), 3);
    m_prompts.answer(Answer::Yes);
    m_selection->selectDatabase(); // the window's load: the reminder date is taken here
    QCOMPARE(m_selection->nextReminderDate(), QDate(2026, 12, 10));
    m_clock.set(QDateTime(today, QTime(12, 0)));
    if (backupFirst) {
        m_dialogs.files = {m_db->databasePath(), m_dir->filePath(QStringLiteral("copy.mdb"))};
        m_selection->backupFromMenu();
    }
    m_prompts.clear();
    m_selection->showLastBackupDate();
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_prompts.shown()[0].title, title);
    QCOMPARE(m_prompts.shown()[0].icon, title == programTitle ? Prompts::Icon::None : Prompts::Icon::Information);
    QCOMPARE(m_prompts.shown()[0].text, text);
}

QTEST_MAIN(TestDatabaseSelection)
#include "test_databaseselection.moc"
