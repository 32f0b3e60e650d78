// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/database/recordsearch.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <memory>

class SnippetDatabase;

// The records of table "Code" in table order, with the behaviour of a DAO
// dynaset: one current record, BOF before the first and EOF after the last,
// a copy buffer for edit / add-new that update() writes and cancelUpdate()
// drops, and find first / next / previous / last with a Jet criteria string.
//
// Only the current record is read, and only when a field is asked for: moves
// and finds step through row ids with prepared statements, so a table of any
// size costs the same to browse.
//
// The rules (DAO's, RuntimeError numbers from databaseerrors.h):
// - Opening puts the first record current; with no records BOF and EOF are
//   both true.
// - moveNext past the last record sets EOF (no current record); moveNext at
//   EOF raises 3021. movePrevious mirrors it with BOF. moveFirst / moveLast on
//   an empty set raise 3021. From BOF moveNext goes to the first record, from
//   EOF movePrevious to the last.
// - Reading a field without a current record raises 3021; an unknown field
//   name raises 3265.
// - edit() loads the copy buffer from the current record (3021 without one);
//   addNew() starts an empty buffer (all fields Null) and keeps the current
//   record current. setValue() needs one of them (3020 otherwise). While a
//   buffer is open, value() reads from it.
// - update() writes the buffer (3020 with none). After an add-new, the record
//   that was current before stays current (moveLast shows the new one, which
//   lastModified() also names). cancelUpdate() drops the buffer (3020 with none).
// - Any move or find (once its criteria parsed) drops an open buffer, as DAO
//   drops edits left without update().
// - remove() deletes the current record (3021 without one). Until the next
//   move the position is on the deleted record: fields, edit() and remove()
//   raise 3167, BOF and EOF are false; moveNext / movePrevious go to its
//   neighbours.
// - A find that matches makes that record current and sets noMatch() false.
//   A find that fails sets noMatch() true and leaves the position where it was
//   (DAO calls it undefined there; keeping it is the one choice a caller can
//   rely on). findNext searches after the current record (from the start when
//   at BOF), findPrevious before it (from the end when at EOF). Moves do not
//   change noMatch(). A malformed criteria raises 3077 / 3070 / 3464 and
//   changes nothing. A find can also run in two halves, its scan elsewhere:
//   prepareFind() and completeFind().
// - recordCount() is the exact number of records, also after changes made
//   through another connection. SQLite keeps no count, so the first call
//   scans the table once; this record set's adds and deletes then keep it,
//   and only another connection's changes make it count again.
// - Writes (addNew, edit, update, remove) wait for the database's background
//   structure check and raise its 3049 when it found damage.
class RecordSet
{
    Q_DECLARE_TR_FUNCTIONS(RecordSet)

public:
    enum class EditMode { None = 0, Editing = 1, Adding = 2 }; // DAO's dbEditNone / InProgress / Add
    enum class FindKind { First, Last, Next, Previous };

    explicit RecordSet(const SnippetDatabase &database);
    RecordSet(RecordSet &&) noexcept;
    RecordSet &operator=(RecordSet &&) noexcept;
    ~RecordSet();

    bool bof() const;
    bool eof() const;
    bool hasCurrentRecord() const; // on a record that is not deleted

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    void findFirst(const QString &criteria);
    void findLast(const QString &criteria);
    void findNext(const QString &criteria);
    void findPrevious(const QString &criteria);
    bool noMatch() const;

    // The find in two halves, so that its scan can run on a worker thread:
    // prepareFind() parses the criteria (raising as the find does) and drops
    // an open buffer; the search it returns runs on a connection of its
    // own; completeFind() takes its result as the find would. A stopped
    // search changes nothing: position and noMatch() stay as they were.
    RecordSearch prepareFind(FindKind kind, const QString &criteria);
    void completeFind(const RecordSearch::Result &result);

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void remove();
    EditMode editMode() const;
    bool hasChanges() const; // a field of the open buffer was set

    int recordCount() const;

    // Null fields give an invalid QVariant; text() gives an empty string for them.
    QVariant value(const QString &field) const;
    QString text(const QString &field) const;
    void setValue(const QString &field, const QVariant &value);

    // The current record's identity (its row id); setBookmark() makes that
    // record current again (3159 when it no longer exists).
    qint64 bookmark() const;
    void setBookmark(qint64 bookmark);
    // The record last written by update() (0 before any).
    qint64 lastModified() const;

private:
    void find(FindKind kind, const QString &criteria);

    struct Private;
    std::unique_ptr<Private> d;
};
