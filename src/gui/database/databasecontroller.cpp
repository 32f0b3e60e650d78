// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/databasecontroller.h"

#include "core/state/appstate.h"
#include "core/state/errorreporter.h"
#include "core/state/services.h"
#include "core/state/shellopener.h"
#include "gui/dialogs/busytask.h"
#include "gui/database/picklistsetup.h"
#include "gui/database/quickfind.h"
#include "gui/database/recordbinding.h"
#include "core/database/utility.h"
#include "platform/database/databaseerrors.h"
#include "platform/database/integritycheck.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/snippetindexkeeper.h"
#include "platform/dialogs.h"
#include "platform/prompts.h"
#include "platform/runtimeerror.h"
#include "gui/database/databasepage.h"
#include "gui/main/pagetextedit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using EditMode = RecordSet::EditMode;

bool alwaysChecked(DatabaseController::Action action)
{
    using A = DatabaseController::Action;
    return action == A::AddNew || action == A::Update || action == A::Unload;
}
}

QString DatabaseController::defaultPath(const QString &startDir)
{
    return QDir(startDir).filePath(databaseFileName);
}

QString DatabaseController::recordCountText(int count, bool readOnly)
{
    return readOnly ? tr("Database:  %1 Records (read-only)").arg(count) : tr("Database:  %1 Records").arg(count);
}

QString DatabaseController::requiredFieldMessage(const QString &caption)
{
    return tr("You must enter data in  %1").arg(caption);
}

DatabaseController::DatabaseController(DatabasePage *page, const Seams &seams, QString defaultDatabasePath,
                                       QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_seams(seams)
    , m_defaultPath(std::move(defaultDatabasePath))
    , m_binding(new RecordBinding(page, this))
    , m_pickLists(new PickListSetup(page, seams.settings, seams.state, seams.prompts, this))
{
    qRegisterMetaType<RecordCommandState>();
    connect(m_binding, &RecordBinding::edited, this, &DatabaseController::updateCommands);
    connect(page->m_Data1, &DataControl::mousePressed, this, &DatabaseController::dataControlPressed);
    connect(page->m_Data1, &DataControl::moveRequested, this, &DatabaseController::navigate);
    connect(page->m_cmdgodb, &QPushButton::clicked, this, &DatabaseController::startOpen);
    connect(page->m_cmdopendb, &QPushButton::clicked, this, &DatabaseController::chooseLocation);
    page->quickFind()->setSource([this] { return m_database.get(); });
    connect(page->quickFind(), &QuickFind::recordChosen, this, &DatabaseController::showRecord);
    m_commands.addEnabled = false;
    showCurrentRecord();
}

DatabaseController::DatabaseController(DatabasePage *page, Services &services, QString defaultDatabasePath,
                                       QObject *parent)
    : DatabaseController(page,
                         Seams{services.state, services.settings, services.prompts, services.dialogs, services.errors,
                               services.shell},
                         std::move(defaultDatabasePath), parent)
{
}

DatabaseController::~DatabaseController() = default;

// --- The database file ------------------------------------------------------

void DatabaseController::openDefaultDatabase()
{
    // The database belongs to the folder like the page files do: a folder
    // without one gets the starter database, so the page works from the
    // first start on. Choosing another file later replaces it.
    if (!QFileInfo(m_defaultPath).exists()) {
        try {
            SnippetDatabase::create(m_defaultPath, SnippetDatabase::Content::StarterSnippets);
        } catch (const RuntimeError &) {
            unbind();
            Q_EMIT databaseUnavailable();
            throw;
        }
    }
    setDatabaseFile(m_defaultPath);
}

bool DatabaseController::setDatabaseFile(const QString &path)
{
    if (m_records && !validate(Action::Close))
        return false;
    unbind();
    try {
        // The open and the record count (the one scan of the table) run on
        // the worker; its connection then comes over with the open database.
        std::unique_ptr<SnippetDatabase> database;
        std::unique_ptr<RecordSet> records;
        BusyTask::run(m_page, tr("Opening the database..."), BusyTask::Cancel::NotOffered,
                      [&database, &records, &path](const BackgroundTask::CancelFlag &) {
                          database = std::make_unique<SnippetDatabase>(SnippetDatabase::open(path));
                          records = std::make_unique<RecordSet>(*database);
                          records->recordCount();
                      });
        m_records = std::move(records);
        m_database = std::move(database);
        m_indexKeeper = std::make_unique<SnippetIndexKeeper>(*m_database);
        m_damageReported = false;
        // The full check goes on in the background; its result is taken
        // here on the GUI thread. It may have finished already.
        const auto announce = [this] {
            QMetaObject::invokeMethod(this, &DatabaseController::integrityCheckFinished, Qt::QueuedConnection);
        };
        m_database->integrityCheck().setFinishedCallback(announce);
        if (m_database->integrityCheck().isFinished())
            announce();
    } catch (const RuntimeError &) {
        unbind();
        Q_EMIT databaseUnavailable();
        throw;
    }
    showCurrentRecord();
    refreshRecordCount();
    refreshDeleteState();
    return true;
}

void DatabaseController::closeDatabase()
{
    unbind();
}

void DatabaseController::unbind()
{
    m_indexKeeper.reset();
    m_records.reset();
    m_database.reset();
    m_saveRefused = false;
    showCurrentRecord();
    refreshDeleteState();
}

bool DatabaseController::isOpen() const
{
    return m_records != nullptr;
}

bool DatabaseController::isReadOnly() const
{
    return m_database && m_database->isReadOnly();
}

void DatabaseController::integrityCheckFinished()
{
    // A write waiting for the check reports the damage itself.
    if (!m_database || !m_database->integrityCheck().isFinished() || m_damageReported || m_awaitingCheck)
        return;
    const std::optional<RuntimeError> damage = m_database->integrityCheck().damage();
    if (!damage)
        return;
    m_damageReported = true;
    showReadOnly();
    m_seams.errors.warn(damage->description());
}

void DatabaseController::awaitIntegrityCheck()
{
    if (!m_database)
        return;
    IntegrityCheck &check = m_database->integrityCheck();
    if (!check.isFinished()) {
        m_awaitingCheck = true;
        try {
            BusyTask::run(m_page, tr("Checking the database..."), BusyTask::Cancel::NotOffered,
                          [&check](const BackgroundTask::CancelFlag &) { check.waitForResult(); });
        } catch (...) {
            m_awaitingCheck = false;
            throw;
        }
        m_awaitingCheck = false;
    }
    // The write that waited is refused with the damage itself: one message.
    if (const std::optional<RuntimeError> damage = check.damage()) {
        if (!m_damageReported) {
            m_damageReported = true;
            showReadOnly();
        }
        throw *damage;
    }
}

void DatabaseController::showReadOnly()
{
    // Edits on screen stay visible, so they can still be copied out.
    setFieldsEnabled(m_records && (m_records->hasCurrentRecord() || m_records->editMode() == EditMode::Adding));
    updateCommands();
    refreshRecordCount();
    refreshDeleteState();
}

void DatabaseController::requireWritable() const
{
    if (m_database) {
        if (const std::optional<RuntimeError> damage = m_database->integrityCheck().damage())
            throw *damage;
    }
    if (isReadOnly())
        throw RuntimeError(DatabaseError::ReadOnly,
                           tr("Cannot update. The database '%1' is read-only.")
                               .arg(QDir::toNativeSeparators(m_database->path())));
}

QString DatabaseController::databasePath() const
{
    return m_database ? m_database->path() : QString();
}

RecordSet *DatabaseController::recordSet() const
{
    return m_records.get();
}

RecordSet &DatabaseController::records() const
{
    if (!m_records)
        throw RuntimeError(DatabaseError::NoCurrentRecord, tr("No current record: no database is open."));
    return *m_records;
}

// --- Load ---------------------------------------------------------------------

void DatabaseController::positionAtLoad()
{
    if (!m_records)
        return;
    RecordSet &rs = *m_records;
    // The second record is the first one the user sees.
    if (!rs.eof())
        rs.moveNext();
    if (rs.eof() && !rs.bof())
        rs.moveLast();
    showCurrentRecord();
    refreshRecordCount();
    refreshDeleteState();
}

// --- Records ------------------------------------------------------------------

bool DatabaseController::validate(Action action)
{
    if (!m_records || m_seams.state.loading)
        return true;
    RecordSet &rs = *m_records;
    const bool adding = rs.editMode() == EditMode::Adding;
    // Without a record on screen there is nothing to check or to write.
    if (!adding && !rs.hasCurrentRecord())
        return true;
    const bool dataChanged = !m_binding->changedFields().isEmpty();
    // Damage found but not told yet: the edits are refused with it (and stay
    // on screen), not dropped unseen as on a read-only file.
    if (dataChanged && !m_damageReported && m_database->integrityCheck().damage())
        awaitIntegrityCheck();
    if (isReadOnly()) {
        // Nothing can be kept: what a pick list put into a field goes, and
        // the user is never held on a record that cannot be written.
        if (dataChanged)
            m_binding->revert();
        return true;
    }
    if (!dataChanged && !alwaysChecked(action))
        return true;

    QString message;
    if (m_page->m_cmb1db->currentText().isEmpty())
        Utility::addToMsg(message, requiredFieldMessage(m_page->m_txtfun[0]->text()));
    if (!message.isEmpty()) {
        const Prompts::Answer answer = m_seams.prompts.show(
            Prompts::Message{Prompts::Icon::Exclamation, Prompts::Buttons::OkCancel, 1, programTitle, message});
        if (answer == Prompts::Answer::Ok) {
            // The user completes the record: it stays, and so does Save.
            m_saveRefused = true;
            updateCommands();
            return false;
        }
        // Cancel gives the edits up. A new record without its required field
        // is not written at all: it is dropped with its edits.
        m_binding->revert();
        if (adding) {
            rs.cancelUpdate();
            showCurrentRecord();
        }
        m_saveRefused = false;
        updateCommands();
        return true;
    }
    if (dataChanged)
        writeRecord();
    return true;
}

void DatabaseController::writeRecord()
{
    awaitIntegrityCheck();
    RecordSet &rs = records();
    const bool adding = rs.editMode() == EditMode::Adding;
    const QStringList fields = m_binding->changedFields();
    if (!adding)
        rs.edit();
    try {
        for (const QString &field : fields) {
            const QString value = m_binding->value(field);
            // An emptied field is stored as no value, as a field never filled is.
            rs.setValue(field, value.isEmpty() ? QVariant() : QVariant(value));
        }
        rs.update();
    } catch (const RuntimeError &) {
        // A failed edit is not left open; a new record stays being added, so
        // the user can try again. Either way the edits stay on screen.
        if (!adding && rs.editMode() == EditMode::Editing)
            rs.cancelUpdate();
        throw;
    }
    m_binding->accept();
    if (adding) {
        // What the page shows is the record just written: make it current.
        rs.setBookmark(rs.lastModified());
        refreshRecordCount();
        refreshDeleteState();
    }
    m_saveRefused = false;
    updateCommands();
}

bool DatabaseController::moveRecord(Action action, const std::function<void(RecordSet &)> &move)
{
    if (!m_records)
        return false;
    if (!validate(action))
        return false;
    const bool adding = m_records->editMode() == EditMode::Adding;
    try {
        move(*m_records);
        fixPosition();
    } catch (const RuntimeError &) {
        // A move gives up a new record that was never filled in; the page
        // must not keep showing it as if it were being added.
        if (adding && m_records->editMode() != EditMode::Adding)
            showCurrentRecord();
        throw;
    }
    m_saveRefused = false;
    showCurrentRecord();
    return true;
}

DatabaseController::FindOutcome DatabaseController::findRecord(RecordSet::FindKind kind, const QString &criteria)
{
    bool cancelled = false;
    const bool ran = moveRecord(Action::Find, [this, kind, &criteria, &cancelled](RecordSet &rs) {
        // A malformed criteria fails here, before anything waits.
        const RecordSearch search = rs.prepareFind(kind, criteria);
        RecordSearch::Result result;
        BusyTask::run(m_page, tr("Searching the database..."), BusyTask::Cancel::Offered,
                      [&search, &result](const BackgroundTask::CancelFlag &cancel) {
                          result = search.run([&cancel] { return cancel.load(); });
                      });
        cancelled = result.outcome == RecordSearch::Outcome::Stopped;
        rs.completeFind(result);
    });
    if (!ran)
        return FindOutcome::Stayed;
    return cancelled ? FindOutcome::Cancelled : FindOutcome::Ran;
}

bool DatabaseController::showRecord(qint64 rowid)
{
    bool moved = false;
    runGuarded(
        [this, rowid, &moved] {
            moved = moveRecord(Action::Find, [rowid](RecordSet &rs) { rs.setBookmark(rowid); });
        },
        false);
    return moved;
}

void DatabaseController::fixPosition()
{
    RecordSet &rs = records();
    if (rs.eof() && !rs.bof())
        rs.moveLast();
    else if (rs.bof() && !rs.eof())
        rs.moveFirst();
}

void DatabaseController::showCurrentRecord()
{
    const bool onRecord = m_records && (m_records->hasCurrentRecord() || m_records->editMode() == EditMode::Adding);
    if (onRecord) {
        QStringList values;
        for (const QString &field : SnippetDatabase::fieldNames())
            values << m_records->text(field);
        m_binding->show(values);
    } else {
        m_binding->showBlank();
    }
    // No record, no place for typing.
    setFieldsEnabled(onRecord);
    updateCommands();
    Q_EMIT recordShown();
}

void DatabaseController::setFieldsEnabled(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_page->m_cmb1db, m_page->m_cmb2db, m_page->m_txt1db,
                                                             m_page->m_txt2db, m_page->m_txtlocationdb,
                                                             m_page->m_RichTextBox8})
        control->setEnabled(enabled);
    // A read-only database is still read: its text can be selected and copied.
    const bool readOnly = isReadOnly();
    for (QLineEdit *box : {m_page->m_cmb1db->lineEdit(), m_page->m_cmb2db->lineEdit(), m_page->m_txt1db,
                           m_page->m_txt2db, m_page->m_txtlocationdb})
        box->setReadOnly(readOnly);
    m_page->m_RichTextBox8->setReadOnly(readOnly);
    m_page->m_cmdopendb->setEnabled(!readOnly);
}

bool DatabaseController::queryUnload()
{
    try {
        return validate(Action::Unload);
    } catch (const RuntimeError &error) {
        m_seams.errors.reportDescription(error);
        return false;
    }
}

void DatabaseController::dbAddNew()
{
    try {
        RecordSet &rs = records();
        awaitIntegrityCheck();
        requireWritable();
        if (!validate(Action::AddNew))
            return;
        rs.addNew();
        m_binding->showBlank();
        setFieldsEnabled(true);
        m_page->m_cmb1db->setFocus();
        m_saveRefused = false;
        updateCommands();
        Q_EMIT recordShown();
    } catch (const RuntimeError &error) {
        m_seams.errors.reportDescription(error);
    }
}

void DatabaseController::dbSave()
{
    RecordSet &rs = records();
    m_saveRefused = false;
    updateCommands();
    // A record the user chose to complete is not left: the save ends here.
    if (!validate(Action::Update))
        return;
    // Nothing edited (Jet's error 3020) is no failure: the save still ends
    // on the last record.
    if (rs.editMode() != EditMode::Adding && rs.recordCount() > 0)
        moveRecord(Action::MoveLast, [](RecordSet &r) { r.moveLast(); });
}

void DatabaseController::dbDelete()
{
    try {
        RecordSet &rs = records();
        awaitIntegrityCheck();
        requireWritable();
        if (rs.recordCount() <= 2) {
            m_seams.prompts.inform(Prompts::Icon::Exclamation, tr("Delete Note"),
                                   tr("Unable to delete when there") + crlf
                                       + tr("are 2 records or less.") + crlf
                                       + tr("You must add additional records") + crlf
                                       + tr("before deleting these."));
            return;
        }
        const Prompts::Answer answer = m_seams.prompts.show(
            Prompts::Message{Prompts::Icon::Question, Prompts::Buttons::YesNo, 2, programTitle,
                             tr("Are you sure you want to delete") + crlf + tr("this record?")});
        if (answer == Prompts::Answer::Yes) {
            if (rs.editMode() == EditMode::Adding) {
                // The record on screen is the new one, not yet written:
                // deleting it means not writing it.
                rs.cancelUpdate();
            } else {
                rs.remove();
                rs.moveNext();
                if (rs.eof())
                    rs.moveLast();
            }
            m_saveRefused = false;
            showCurrentRecord();
        }
        refreshRecordCount();
        refreshDeleteState();
    } catch (const RuntimeError &error) {
        m_seams.errors.reportDescription(error);
    }
}

void DatabaseController::recordUndo()
{
    m_binding->revert();
    if (m_records && m_records->editMode() == EditMode::Adding) {
        m_records->cancelUpdate();
        showCurrentRecord();
    }
    m_saveRefused = false;
    updateCommands();
}

void DatabaseController::run(Command command)
{
    switch (command) {
    case Command::Undo: recordUndo(); break;
    case Command::Add: dbAddNew(); break;
    case Command::Delete: dbDelete(); break;
    case Command::Save: dbSave(); break;
    }
}

void DatabaseController::runGuarded(const std::function<void()> &command, bool standardReport)
{
    try {
        command();
    } catch (const RuntimeError &error) {
        if (standardReport)
            m_seams.errors.report(error);
        else
            m_seams.errors.reportDescription(error);
    }
}

void DatabaseController::runFromMenu(Command command)
{
    runGuarded([this, command] { run(command); }, true);
}

void DatabaseController::runFromToolbar(Command command)
{
    runGuarded([this, command] { run(command); }, false);
}

bool DatabaseController::runToolbarButton(const QString &key)
{
    static const std::pair<const char *, Command> keys[] = {
        {"Cancel", Command::Undo}, {"AddNew", Command::Add}, {"Delete", Command::Delete}, {"Save", Command::Save}};
    for (const auto &[name, command] : keys)
        if (key == QLatin1String(name)) {
            runFromToolbar(command);
            return true;
        }
    return false;
}

void DatabaseController::dataControlPressed()
{
    runGuarded(
        [this] {
            if (!m_records)
                return;
            refreshDeleteState();
            showFontLabels();
            refreshRecordCount();
            if (m_records->eof() && !m_records->bof()) {
                m_records->movePrevious();
                showCurrentRecord();
            }
        },
        false);
}

void DatabaseController::navigate(DataControl::Move move)
{
    runGuarded(
        [this, move] {
            if (!m_records || m_records->recordCount() == 0)
                return;
            switch (move) {
            case DataControl::Move::First:
                moveRecord(Action::MoveFirst, [](RecordSet &rs) { rs.moveFirst(); });
                break;
            case DataControl::Move::Previous:
                // Before the first record the first one stays: fixPosition().
                moveRecord(Action::MovePrevious, [](RecordSet &rs) { rs.movePrevious(); });
                break;
            case DataControl::Move::Next:
                moveRecord(Action::MoveNext, [](RecordSet &rs) { rs.moveNext(); });
                break;
            case DataControl::Move::Last:
                moveRecord(Action::MoveLast, [](RecordSet &rs) { rs.moveLast(); });
                break;
            }
        },
        false);
}

// --- Location -----------------------------------------------------------------

QString DatabaseController::currentLocation() const
{
    return m_page->m_txtlocationdb->text();
}

void DatabaseController::startOpen()
{
    runGuarded([this] { m_seams.shell.shellOpen(currentLocation()); }, true);
}

void DatabaseController::chooseLocation()
{
    runGuarded(
        [this] {
            const auto chosen = m_seams.dialogs.openFile(
                m_page->window(), {tr("Select Other Item to Open"), m_seams.state.startDir,
                                   m_page->m_txtlocationdb->text(), QStringLiteral("(*.*) (*)")});
            // Cancel keeps the location as it was.
            if (chosen)
                m_page->m_txtlocationdb->setText(*chosen);
        },
        true);
}

// --- Command states -------------------------------------------------------------

void DatabaseController::setAddBlocked(bool blocked)
{
    m_addBlocked = blocked;
    updateCommands();
}

void DatabaseController::refreshRecordCount()
{
    if (m_records)
        Q_EMIT recordCountTextChanged(recordCountText(m_records->recordCount(), isReadOnly()));
}

void DatabaseController::refreshDeleteState()
{
    const bool enough = m_records && m_records->recordCount() >= 3;
    RecordCommandState next = m_commands;
    next.readOnly = isReadOnly();
    next.deleteEnabled = enough && !next.readOnly;
    next.deleteButtonToolTip = next.readOnly ? RecordCommandState::deleteReadOnlyToolTip()
                               : enough      ? RecordCommandState::deleteToolTip()
                                             : RecordCommandState::deleteDisabledToolTip();
    if (next != m_commands) {
        m_commands = next;
        Q_EMIT commandStateChanged(m_commands);
    }
}

void DatabaseController::updateCommands()
{
    RecordCommandState next = m_commands;
    const bool open = m_records != nullptr;
    const bool adding = open && m_records->editMode() == EditMode::Adding;
    next.readOnly = isReadOnly();
    const bool writable = open && !next.readOnly;
    next.saveEnabled = writable && (adding || m_binding->isTouched() || m_saveRefused);
    next.addEnabled = writable && !m_addBlocked;
    if (next != m_commands) {
        m_commands = next;
        Q_EMIT commandStateChanged(m_commands);
    }
}

void DatabaseController::showFontLabels()
{
    const QFont font = m_page->m_RichTextBox8->currentFont();
    m_page->m_lblfontdb->setText(font.family());
    m_page->m_lblsizedb->setText(QString::number(font.pointSizeF()));
}
