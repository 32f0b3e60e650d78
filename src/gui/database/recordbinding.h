// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

class DatabasePage;
class QComboBox;

// Binds the DataBase page's six field controls to the fields of table
// "Code": cmb1db Function1, cmb2db Function2, txt1db Function3, txt2db
// Function4, txtlocationdb Location and the code box ProgramCode (plain
// text). It remembers what a record looked like when it was shown, so it
// can tell which fields the user changed and show the stored values again.
class RecordBinding : public QObject
{
    Q_OBJECT
public:
    explicit RecordBinding(DatabasePage *page, QObject *parent = nullptr);

    // Shows a record: six values in the order of SnippetDatabase::fieldNames().
    void show(const QStringList &values);
    void showBlank();
    // The data control's update-controls: the values shown last come back.
    void revert();
    // The values on screen become the unchanged state (after they were saved).
    void accept();

    // The six values as the controls hold them now.
    QStringList values() const;
    QString value(const QString &field) const;
    // Fields whose control differs from what was shown.
    QStringList changedFields() const;
    // The user changed a control since the record was shown (even if the
    // text is the same again).
    bool isTouched() const { return m_touched; }

    // A stored code text with CR LF line ends keeps them when it is saved:
    // the box itself shows lines with LF only.
    static QString codeForStorage(const QString &boxText, const QString &storedText);

Q_SIGNALS:
    void edited();

private:
    void onEdited();
    void fill(const QStringList &values);
    void keepTextWhileListChanges(QComboBox *combo);

    DatabasePage *m_page;
    QStringList m_shown;    // what the controls held right after the record was shown
    QStringList m_stored;   // what the record holds, for line ends
    bool m_filling = false;
    bool m_touched = false;
    struct
    {
        int depth = 0;
        QString text;
    } m_listFill; // a pick list being filled or cleared
};
