// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/database/datacontrol.h"
#include "core/database/recordcommandstate.h"
#include "platform/database/recordset.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct AppState;
struct Services;
class DatabasePage;
class Dialogs;
class ErrorReporter;
class PickListSetup;
class Prompts;
class RecordBinding;
class RuntimeError;
class SettingsValues;
class ShellOpener;
class SnippetDatabase;
class SnippetIndexKeeper;

// The DataBase page at work: the snippet database that is open, its record
// set bound to the page's field controls, navigation with the bar "Data1",
// the record commands (add, save, delete, undo) with the validation of the
// required first field, the location's Start/Open and Open, and the pick
// lists' set-up mode.
//
// Edits live in the controls until they are written. Whatever takes the
// user off an edited record (a move, Add, Save, closing the window, another
// database) first runs validate(): a record with an empty first field is
// questioned (OK stays on it, Cancel gives up the edits), any other edited
// record is written. Nothing the user typed is dropped without a question.
//
// A database file that may not be written (SnippetDatabase::isReadOnly) is
// shown for reading: the field controls take no typing, Add, Save, Delete
// and the location's Open are disabled, and the record counter says
// "(read-only)". Leaving a record never writes then, so it never fails.
//
// The full structure check of an opened file runs in the background
// (IntegrityCheck). A write that comes first waits for it (BusyTask); when
// it finds damage the user is told through ErrorReporter (or the waiting
// write is refused with that message) and the database is shown read-only
// for the rest of the session.
class DatabaseController : public QObject
{
    Q_OBJECT
public:
    // What the record on screen is about to be left for; decides whether the
    // first field is checked although nothing was edited.
    enum class Action { MoveFirst, MovePrevious, MoveNext, MoveLast, Find, AddNew, Update, Delete, Unload, Close };
    enum class Command { Undo, Add, Delete, Save };
    // How a find ended: the user stayed on an incomplete record, cancelled
    // the search, or it ran (RecordSet::noMatch() tells whether it matched).
    enum class FindOutcome { Stayed, Cancelled, Ran };

    struct Seams
    {
        AppState &state;
        SettingsValues &settings;
        Prompts &prompts;
        Dialogs &dialogs;
        const ErrorReporter &errors;
        ShellOpener &shell;
    };

    static inline const QString databaseFileName = QStringLiteral("kodalin.mdb");
    // StartDir + "/kodalin.mdb".
    static QString defaultPath(const QString &startDir);
    // "Database:  " + count + " Records" (status panel 2), followed by
    // " (read-only)" for a database that may not be written.
    static QString recordCountText(int count, bool readOnly = false);
    static QString requiredFieldMessage(const QString &caption);

    DatabaseController(DatabasePage *page, const Seams &seams, QString defaultDatabasePath, QObject *parent = nullptr);
    DatabaseController(DatabasePage *page, Services &services, QString defaultDatabasePath, QObject *parent = nullptr);
    ~DatabaseController() override;

    // --- The database file ---------------------------------------------
    // Opens the default database; when it does not exist yet (the first
    // start in this folder) it is created with the starter snippets first.
    // Throws RuntimeError; after a failure no database is open.
    void openDefaultDatabase();
    // Opens another database file (the shared "open a database" step): the
    // record on screen is left as for closing first (false when the user
    // stays on it), then the file is checked and opened on a worker thread
    // (BusyTask), and its first record shown. Throws RuntimeError; after a
    // failure no database is open and databaseUnavailable() has been emitted.
    bool setDatabaseFile(const QString &path);
    void closeDatabase();
    bool isOpen() const;
    // The open database may not be written.
    bool isReadOnly() const;
    QString databasePath() const;
    QString defaultDatabasePath() const { return m_defaultPath; }
    // The record set of the open database, nullptr while none is open. Moves
    // made on it directly are not seen by the page: use moveRecord().
    RecordSet *recordSet() const;
    // The open database, nullptr while none is open.
    const SnippetDatabase *database() const { return m_database.get(); }

    // --- Main-window load ----------------------------------------------
    // The last step of the load: the record after the first is shown (the
    // last one in a table of one record), the record counter and the Delete
    // command follow the record count.
    void positionAtLoad();

    // --- Records --------------------------------------------------------
    // Leaves the record on screen for the action: checks the first field
    // when the action or an edit asks for it, and writes the edits. Returns
    // false when the user chose to stay on the record. Throws when writing
    // fails (the edits stay on screen).
    bool validate(Action action);
    // Runs a move or find on the record set after validate(), then shows the
    // record it leads to (the last one when it ran past the end, the first
    // one before the start). Returns false when the user stayed.
    bool moveRecord(Action action, const std::function<void(RecordSet &)> &move);
    // A find as a move: validate(Find), then the scan on a worker thread
    // while the window repaints (BusyTask, with Cancel). A cancelled find
    // leaves the record and noMatch() as they were. Throws the engine's errors.
    FindOutcome findRecord(RecordSet::FindKind kind, const QString &criteria);
    // Shows the current record again from the record set.
    void showCurrentRecord();
    // Moves to the record with that row id (the quick find's choice), as
    // any other move: false when the user stayed on the record on screen.
    // Failures are reported with their description.
    bool showRecord(qint64 rowid);
    // The window is about to close: false when the user stays on the record.
    bool queryUnload();

    void dbAddNew();
    void dbSave();
    void dbDelete();
    void recordUndo();

    // The four commands with the error reports of their origin: the menu
    // entries mnuDataUndo / mnuDataAdd / mnuDataDelete / mnuDataSave report
    // with the standard error report, the toolbar buttons "Cancel", "AddNew",
    // "Delete", "Save" with the error's description.
    void runFromMenu(Command command);
    void runFromToolbar(Command command);
    // A toolbar button key: true when it is one of the four record buttons
    // (and has been run).
    bool runToolbarButton(const QString &key);

    // The data control's mouse event: Delete follows the record count, the
    // font labels and the record counter are refreshed.
    void dataControlPressed();
    void navigate(DataControl::Move move);

    // --- Location ---------------------------------------------------------
    QString currentLocation() const;
    // cmdgodb: opens the location with the shell.
    void startOpen();
    // cmdopendb: a file dialog chooses the location.
    void chooseLocation();

    // --- Command states ----------------------------------------------------
    RecordCommandState commandState() const { return m_commands; }
    // The find panel blocks adding while it is open.
    void setAddBlocked(bool blocked);

    PickListSetup *pickLists() const { return m_pickLists; }
    DatabasePage *page() const { return m_page; }

Q_SIGNALS:
    void commandStateChanged(const RecordCommandState &state);
    void recordCountTextChanged(const QString &text);
    // No database could be opened: the DataBase page has no record to show.
    void databaseUnavailable();
    // Another record (or none) is on screen.
    void recordShown();

private:
    void unbind();
    RecordSet &records() const;
    void writeRecord();
    void fixPosition();
    void refreshRecordCount();
    void refreshDeleteState();
    void updateCommands();
    void showFontLabels();
    void setFieldsEnabled(bool enabled);
    void requireWritable() const;
    void integrityCheckFinished();
    void awaitIntegrityCheck();
    void showReadOnly();
    void runGuarded(const std::function<void()> &command, bool standardReport);
    void run(Command command);

    DatabasePage *m_page;
    Seams m_seams;
    QString m_defaultPath;
    RecordBinding *m_binding;
    PickListSetup *m_pickLists;
    std::unique_ptr<SnippetDatabase> m_database;
    std::unique_ptr<RecordSet> m_records;
    // Keeps the database's search index up to date; goes before the database.
    std::unique_ptr<SnippetIndexKeeper> m_indexKeeper;
    RecordCommandState m_commands;
    bool m_saveRefused = false; // validation answered OK: the record waits to be completed
    bool m_addBlocked = false;
    bool m_damageReported = false;
    bool m_awaitingCheck = false;
};
