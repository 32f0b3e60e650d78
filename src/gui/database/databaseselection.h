// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

struct AppState;
struct Services;
class ChangeTracker;
class Clock;
class DatabaseController;
class Dialogs;
class ErrorReporter;
class MaintenanceDialog;
class Prompts;
class RuntimeError;
class SettingsStore;
class SettingsValues;
class QWidget;

// Which database the DataBase page works on, and the maintenance of database
// files: the question at start, the maintenance dialog "frmDialogA" and its
// commands (another database, compact, repair, backup, cancel), the backup
// from the menu and the last backup date.
//
// The source of a backup, compaction or repair is never damaged by a failure:
// the backup and the compacted copy are written beside their destination
// and renamed over it (an existing destination the user agreed to replace
// survives a failure), and repair builds the repaired file beside the
// damaged one, which it keeps. Neither replaces the database in use. The
// file work runs on a worker thread while the windows repaint. A command
// that fails is reported with the standard error report and ends; a
// cancelled file dialog is such a failure (error 32755, "Cancel was
// selected."), as the program's dialogs have always reported it.
class DatabaseSelection : public QObject
{
    Q_OBJECT
public:
    struct Seams
    {
        AppState &state;
        SettingsValues &settings;
        SettingsStore &store;
        ChangeTracker &tracker;
        Prompts &prompts;
        Dialogs &dialogs;
        const Clock &clock;
        const ErrorReporter &errors;
        // Ends the program at once (the dialog's E&xit).
        std::function<void()> terminate;
        // The Set-Up page's check box chkBackupReminder: 1 checked, 0 not;
        // empty: the value loaded from the settings (backupRem).
        std::function<int()> reminderSwitch;
    };

    static constexpr int cancelErrorNumber = 32755;
    static constexpr int reminderDays = 15;
    static inline const QString databaseFilter = QStringLiteral("(*.mdb) (*.mdb)");

    // "kodalin" + stamp + ".mdb"; the stamp is month and day, "MMdd".
    static QString backupFileName(const QString &stamp);
    static QString backupFileName(const QDate &date);

    // window: the main window, parent of the dialogs.
    DatabaseSelection(DatabaseController &database, const Seams &seams, QWidget *window, QObject *parent = nullptr);
    DatabaseSelection(DatabaseController &database, Services &services, SettingsStore &store,
                      std::function<void()> terminate, std::function<int()> reminderSwitch, QWidget *window,
                      QObject *parent = nullptr);

    // --- Start-up -------------------------------------------------------------
    // The load handler's question right after the backup reminder: Yes opens
    // the default database, No shows the maintenance dialog. Its box "Do not
    // ask again" turns the question off; then the default database opens
    // without it. Also takes the next reminder date (last backup + 15 days),
    // kept until the window is loaded again.
    void selectDatabase();
    QDate nextReminderDate() const;
    // Whether the question is asked at start (setting AskDatabaseAtStart).
    // A change is stored at once, as a box ticked in the question expects.
    bool asksAtStart() const;
    void setAskAtStart(bool ask);

    // --- The dialog and its commands -----------------------------------------
    // Shows frmDialogA modally and runs the command chosen in it.
    void showMaintenance();
    void differentDatabase();
    void maintCancel();
    void backupDatabase();
    void compactDatabase();
    void repairDatabase();

    // --- Main-window menu -----------------------------------------------------
    // mnuDataBackUp.
    void backupFromMenu();
    // mnuLastBackup.
    void showLastBackupDate();

    // The last backup date in memory (setting BackDate); today when it is
    // empty or unreadable.
    QDate lastBackupDate() const;

    // Called by tests and the window to reach the dialog while it is shown;
    // null otherwise.
    MaintenanceDialog *dialog() const { return m_dialog; }

Q_SIGNALS:
    // The user declined to load any database: the DataBase page is refused.
    void databaseUnavailable();
    void askAtStartChanged(bool ask);
    // Help requests of the maintenance dialog.
    void helpRequested(int command, int topic);

private:
    enum class BackupOrigin { Dialog, Menu };

    void guarded(const std::function<void()> &command);
    // Runs whole-file work off this thread (BusyTask) and throws its failure.
    void runLong(const QString &text, const std::function<void()> &work);
    void doDifferentDatabase();
    void doBackup(BackupOrigin origin);
    void doCompact();
    void doRepair();
    QString chooseFile(bool save, const QString &title, const QString &fileName, const QString &filter);
    void setLastBackupDate(const QDate &date);
    void writeBackupSettings();
    // Writes these settings from memory to the store now.
    void storeNow(std::initializer_list<QString> keys);
    // The open database is closed before its file is replaced.
    void releaseIfOpen(const QString &path);
    void refuseOpenDestination(const QString &destination);

    DatabaseController &m_database;
    Seams m_seams;
    QWidget *m_window;
    QDate m_nextReminder;
    MaintenanceDialog *m_dialog = nullptr;
};
