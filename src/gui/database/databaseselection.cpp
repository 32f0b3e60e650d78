// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/databaseselection.h"

#include "core/state/appstate.h"
#include "core/state/changetracker.h"
#include "core/state/errorreporter.h"
#include "core/state/services.h"
#include "gui/database/databasecontroller.h"
#include "gui/database/maintenancedialog.h"
#include "platform/clock.h"
#include "platform/database/databaseerrors.h"
#include "platform/database/databasemaintenance.h"
#include "platform/dialogs.h"
#include "platform/prompts.h"
#include "platform/runtimeerror.h"
#include "core/settings/settingsstore.h"
#include "core/settings/settingstable.h"
#include "core/settings/settingsvalues.h"
#include "core/settings/valueconversion.h"
#include "gui/dialogs/busytask.h"
#include "gui/main/busycursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString joined(const QStringList &lines)
{
    return lines.join(crlf);
}

// A question translated whole, its lines joined as all messages' are.
QString withCrLf(QString lines)
{
    return lines.replace(QLatin1Char('\n'), crlf);
}

QString shownDate(const QDate &date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool sameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

const QString backDateKey = QStringLiteral("BackDate");
const QString backupRemKey = QStringLiteral("BackupRem");
const QString askAtStartKey = QStringLiteral("AskDatabaseAtStart");
QString fileNameNote()
{
    return QCoreApplication::translate("DatabaseSelection", "The database file's name is kodalin.mdb");
}

QString selectPrompt()
{
    return QCoreApplication::translate("DatabaseSelection", "Please select the Database to open");
}

} // namespace

QString DatabaseSelection::backupFileName(const QString &stamp)
{
    return QStringLiteral("kodalin") + stamp + QStringLiteral(".mdb");
}

QString DatabaseSelection::backupFileName(const QDate &date)
{
    return backupFileName(date.toString(QStringLiteral("MMdd")));
}

DatabaseSelection::DatabaseSelection(DatabaseController &database, const Seams &seams, QWidget *window,
                                     QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_seams(seams)
    , m_window(window)
{
}

DatabaseSelection::DatabaseSelection(DatabaseController &database, Services &services, SettingsStore &store,
                                     std::function<void()> terminate, std::function<int()> reminderSwitch,
                                     QWidget *window, QObject *parent)
    : DatabaseSelection(database,
                        Seams{services.state, services.settings, store, services.tracker, services.prompts,
                              services.dialogs, services.clock, services.errors, std::move(terminate),
                              std::move(reminderSwitch)},
                        window, parent)
{
}

void DatabaseSelection::guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const RuntimeError &error) {
        m_seams.errors.report(error);
    }
}

void DatabaseSelection::runLong(const QString &text, const std::function<void()> &work)
{
    // Whole-file work on connections of its own, on a worker thread.
    BusyTask::run(m_window, text, BusyTask::Cancel::NotOffered, [&work](const BackgroundTask::CancelFlag &) { work(); });
}

// --- Dates ----------------------------------------------------------------------

QDate DatabaseSelection::lastBackupDate() const
{
    const QDate today = m_seams.clock.today();
    return ValueConversion::toDate(m_seams.settings.value(backDateKey), today).value_or(today);
}

QDate DatabaseSelection::nextReminderDate() const
{
    // Taken once per load of the window; a backup made since does not move it.
    return m_nextReminder.isValid() ? m_nextReminder : lastBackupDate().addDays(reminderDays);
}

void DatabaseSelection::setLastBackupDate(const QDate &date)
{
    m_seams.settings.setValue(backDateKey, ValueConversion::fromDate(date));
}

void DatabaseSelection::writeBackupSettings()
{
    const int reminder = m_seams.reminderSwitch ? m_seams.reminderSwitch() : m_seams.settings.backupRem;
    m_seams.settings.backupRem = qint16(reminder);
    m_seams.settings.setValue(backupRemKey, QString::number(reminder));
    storeNow({backupRemKey, backDateKey});
}

void DatabaseSelection::storeNow(std::initializer_list<QString> keys)
{
    for (const QString &key : keys) {
        const SettingDef *def = SettingsTable::find(key);
        m_seams.store.write(def ? def->section : QStringLiteral("Preferences"), key, m_seams.settings.value(key));
    }
    m_seams.store.sync();
}

// --- Start-up -------------------------------------------------------------------

void DatabaseSelection::selectDatabase()
{
    m_nextReminder = lastBackupDate().addDays(reminderDays);
    guarded([this] {
        if (!asksAtStart()) {
            m_database.openDefaultDatabase();
            return;
        }
        const Prompts::Reply reply = m_seams.prompts.ask(
            {Prompts::Icon::Question, Prompts::Buttons::YesNo, 1, tr("Database Maintaince"),
             joined({tr("Welcome to Kodalin"), QString(), tr("Click Yes for Default Database?"),
                     QString(), tr("Click No to select another Database "),
                     tr("or to perform Database Maintaince")}),
             tr("Do not ask again"), m_window});
        if (reply.checkBoxTicked)
            setAskAtStart(false);
        if (reply.answer == Prompts::Answer::Yes)
            m_database.openDefaultDatabase();
        else
            showMaintenance();
    });
}

bool DatabaseSelection::asksAtStart() const
{
    // Settings from before the question could be turned off lack the key.
    const QString value = m_seams.settings.value(askAtStartKey);
    return value.trimmed().isEmpty() || ValueConversion::toBoolean(value);
}

void DatabaseSelection::setAskAtStart(bool ask)
{
    const QString value = ValueConversion::fromBoolean(ask);
    if (m_seams.settings.value(askAtStartKey) == value)
        return;
    m_seams.settings.setValue(askAtStartKey, value);
    guarded([this] { storeNow({askAtStartKey}); });
    Q_EMIT askAtStartChanged(ask);
}

// --- The dialog -------------------------------------------------------------------

void DatabaseSelection::showMaintenance()
{
    MaintenanceDialog::Command command;
    {
        MaintenanceDialog dialog(shownDate(lastBackupDate()), m_seams.terminate, m_window);
        connect(&dialog, &MaintenanceDialog::helpRequested, this, &DatabaseSelection::helpRequested);
        m_dialog = &dialog;
        dialog.exec();
        m_dialog = nullptr;
        command = dialog.chosen();
    }
    // The dialog is gone before its command runs.
    using C = MaintenanceDialog::Command;
    switch (command) {
    case C::None: break;
    case C::DifferentDatabase: differentDatabase(); break;
    case C::CompactDatabase: compactDatabase(); break;
    case C::RepairDatabase: repairDatabase(); break;
    case C::BackupDatabase: backupDatabase(); break;
    case C::MaintCancel: maintCancel(); break;
    }
}

void DatabaseSelection::maintCancel()
{
    guarded([this] { m_database.openDefaultDatabase(); });
}

void DatabaseSelection::differentDatabase()
{
    guarded([this] { doDifferentDatabase(); });
}

void DatabaseSelection::doDifferentDatabase()
{
    const Prompts::Answer answer = m_seams.prompts.show({Prompts::Icon::None, Prompts::Buttons::OkCancel, 1,
                                                         tr("Select Database"),
                                                         tr("Please select the Database")});
    if (answer != Prompts::Answer::Ok) {
        // The database open so far (if any) stays; the page is refused.
        Q_EMIT databaseUnavailable();
        m_seams.prompts.inform(Prompts::Icon::Critical, tr("No Database Selected"),
                               tr("No Database will be loaded."));
        return;
    }
    const QString path = chooseFile(false, tr("Select Database"), DatabaseController::databaseFileName,
                                    databaseFilter);
    if (!m_database.setDatabaseFile(path))
        return; // the user stays on an incomplete record
    m_seams.prompts.inform(Prompts::Icon::Information, tr("Loading Database"),
                           tr("Loading  %1").arg(native(path)));
}

QString DatabaseSelection::chooseFile(bool save, const QString &title, const QString &fileName, const QString &filter)
{
    const Dialogs::FileRequest request{title, m_seams.state.startDir, fileName, filter};
    const std::optional<QString> chosen =
        save ? m_seams.dialogs.saveFile(m_window, request) : m_seams.dialogs.openFile(m_window, request);
    if (!chosen || chosen->isEmpty())
        throw RuntimeError(cancelErrorNumber, tr("Cancel was selected."));
    return *chosen;
}

// --- Backup ---------------------------------------------------------------------------

void DatabaseSelection::backupDatabase()
{
    guarded([this] { doBackup(BackupOrigin::Dialog); });
}

void DatabaseSelection::backupFromMenu()
{
    guarded([this] { doBackup(BackupOrigin::Menu); });
}

void DatabaseSelection::doBackup(BackupOrigin origin)
{
    const bool fromDialog = origin == BackupOrigin::Dialog;
    m_seams.prompts.inform(Prompts::Icon::Information, tr("Backup Database"),
                           tr("This will Backup your database files"));
    const QString source = chooseFile(false, tr("Select the file to Backup"),
                                      DatabaseController::databaseFileName, databaseFilter);
    const QDate today = m_seams.clock.today();
    const QString suggested = fromDialog ? backupFileName(m_seams.state.startStamp) : backupFileName(today);
    const QString destination =
        chooseFile(true, tr("Compacted Database File - Save As"), suggested, databaseFilter);
    refuseOpenDestination(destination);
    runLong(tr("Backing up the database..."), [&] { DatabaseMaintenance::backup(source, destination); });
    setLastBackupDate(today);
    QStringList lines = {tr("Database %1").arg(native(source)), QString(), tr(" Backed Up As "),
                         QString(), native(destination)};
    if (!fromDialog) {
        // Kept with the other settings: the save reminder and the exit
        // question see to it that the new date is not lost.
        m_seams.tracker.countSettingsChange();
        m_seams.tracker.updateSaveReminder();
        m_seams.prompts.inform(Prompts::Icon::Information, tr("Backup Complete"), joined(lines));
        return;
    }
    writeBackupSettings();
    lines << QString() << tr("Click Yes to continue loading with Default Database or")
          << tr("No to open a different Database.");
    const Prompts::Answer answer = m_seams.prompts.show(
        {Prompts::Icon::Information, Prompts::Buttons::YesNo, 1, tr("Backup Complete"), joined(lines)});
    if (answer == Prompts::Answer::Yes)
        m_database.openDefaultDatabase();
    else
        doDifferentDatabase();
}

void DatabaseSelection::refuseOpenDestination(const QString &destination)
{
    // Replacing the open database's file would leave the page writing into
    // a file that is no longer there.
    if (m_database.isOpen() && sameFile(destination, m_database.databasePath()))
        throw RuntimeError(DatabaseError::InvalidFileName,
                           tr("'%1' is the database in use; choose another file name.").arg(native(destination)),
                           QStringLiteral("Kodalin"));
}

// --- Compact and repair -------------------------------------------------------------

void DatabaseSelection::compactDatabase()
{
    guarded([this] { doCompact(); });
}

void DatabaseSelection::doCompact()
{
    const Prompts::Answer answer =
        m_seams.prompts.show({Prompts::Icon::Question, Prompts::Buttons::YesNo, 1, tr("Compact Database"),
                              withCrLf(tr("Are you sure you want to Compact\nthis Database?"))});
    if (answer != Prompts::Answer::Yes) {
        showMaintenance();
        return;
    }
    m_seams.prompts.inform(Prompts::Icon::Information, tr("File Name"), fileNameNote());
    const QString source = chooseFile(false, tr("Select the file to Compact"),
                                      DatabaseController::databaseFileName, databaseFilter);
    const QString destination = chooseFile(true, tr("Compacted Database File - Save As"),
                                           QStringLiteral("Ckodalin.mdb"), databaseFilter);
    // An existing file chosen here was confirmed for replacing by the save dialog.
    refuseOpenDestination(destination);
    runLong(tr("Compacting the database..."), [&] { DatabaseMaintenance::compact(source, destination); });
    m_seams.prompts.inform(Prompts::Icon::Information, tr("Database Compaction Complete"),
                           joined({tr("Database %1").arg(native(source)), QString(),
                                   tr(" Compacted to "), QString(), native(destination), QString(),
                                   selectPrompt()}));
    doDifferentDatabase();
}

void DatabaseSelection::repairDatabase()
{
    guarded([this] { doRepair(); });
}

void DatabaseSelection::doRepair()
{
    const Prompts::Answer answer =
        m_seams.prompts.show({Prompts::Icon::Question, Prompts::Buttons::YesNo, 1, tr("Repair Database"),
                              withCrLf(tr("Are you sure you want to Repair\nthis Database?"))});
    if (answer != Prompts::Answer::Yes) {
        showMaintenance();
        return;
    }
    m_seams.prompts.inform(Prompts::Icon::Information, tr("File Name"), fileNameNote());
    const QString path = chooseFile(false, tr("Select the file to Repair"),
                                    DatabaseController::databaseFileName, tr("Database Files: .mdb (*.mdb)"));
    DatabaseMaintenance::RepairResult result;
    {
        const BusyCursor busy;
        bool damaged = false;
        runLong(tr("Checking the database..."),
                [&] { damaged = !DatabaseMaintenance::integrityProblems(path).isEmpty(); });
        // A damaged file is replaced: the page must not keep writing into it.
        if (damaged)
            releaseIfOpen(path);
        runLong(tr("Repairing the database..."), [&] { result = DatabaseMaintenance::repair(path); });
    }
    QStringList lines = {tr("Repair of %1 sucessful.").arg(native(path)), QString()};
    if (!result.wasIntact) {
        // What the salvage brought back, and where the damaged file went.
        lines << tr("%1 records were recovered.").arg(result.salvagedRecords)
              << tr("The damaged file is kept as %1.").arg(native(result.damagedCopy))
              << QString();
    }
    lines << selectPrompt();
    m_seams.prompts.inform(Prompts::Icon::Information, tr("Database Repair Complete"), joined(lines));
    doDifferentDatabase();
}

void DatabaseSelection::releaseIfOpen(const QString &path)
{
    if (!m_database.isOpen() || !sameFile(path, m_database.databasePath()))
        return;
    if (!m_database.validate(DatabaseController::Action::Close))
        throw RuntimeError(DatabaseError::Locked,
                           tr("'%1' is in use: complete the record on screen first.").arg(native(path)));
    m_database.closeDatabase();
}

// --- Last backup date --------------------------------------------------------------------

void DatabaseSelection::showLastBackupDate()
{
    guarded([this] {
        const QDate last = lastBackupDate();
        const QDate next = nextReminderDate();
        if (m_seams.clock.today() < next) {
            m_seams.prompts.inform(Prompts::Icon::Information, tr("Database Back-up Information"),
                                   joined({tr("Your database was last backed up on:"), shownDate(last),
                                           QString(), tr("Your next reminder to Backup will be:"),
                                           shownDate(next)}));
        } else {
            m_seams.prompts.inform(Prompts::Icon::None, programTitle,
                                   joined({tr("Your database was last backed up on:"), shownDate(last),
                                           QString(), tr("Backup is overdue.  Please backup your data!")}));
        }
    });
}
