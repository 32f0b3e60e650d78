// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/recordbinding.h"

#include "platform/database/snippetdatabase.h"
#include "gui/database/databasepage.h"
#include "gui/main/pagetextedit.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
constexpr int fieldCount = 6;
constexpr int codeField = 5;
}

RecordBinding::RecordBinding(DatabasePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
    for (QComboBox *combo : {page->m_cmb1db, page->m_cmb2db}) {
        connect(combo, &QComboBox::editTextChanged, this, &RecordBinding::onEdited);
        keepTextWhileListChanges(combo);
    }
    for (QLineEdit *box : {page->m_txt1db, page->m_txt2db, page->m_txtlocationdb})
        connect(box, &QLineEdit::textChanged, this, &RecordBinding::onEdited);
    // contentsChanged also reports font and indent changes, which are not data.
    connect(page->m_RichTextBox8->document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) {
                if (removed != added)
                    onEdited();
                else if (!m_filling && !m_touched && values().at(codeField) != m_shown.value(codeField))
                    onEdited();
            });
    showBlank();
}

void RecordBinding::keepTextWhileListChanges(QComboBox *combo)
{
    // Adding the first item to an editable combo box replaces its text with
    // the item's. Filling a pick list must neither change the field on
    // screen nor count as an edit of it.
    QAbstractItemModel *model = combo->model();
    const auto before = [this, combo] {
        if (m_listFill.depth++ == 0)
            m_listFill.text = combo->currentText();
    };
    const auto after = [this, combo] {
        if (--m_listFill.depth > 0)
            return;
        if (combo->currentText() != m_listFill.text) {
            const bool filling = m_filling;
            m_filling = true;
            combo->setEditText(m_listFill.text);
            m_filling = filling;
        }
    };
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, before);
    connect(model, &QAbstractItemModel::rowsInserted, this, after);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, before);
    connect(model, &QAbstractItemModel::rowsRemoved, this, after);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, before);
    connect(model, &QAbstractItemModel::modelReset, this, after);
}

void RecordBinding::fill(const QStringList &values)
{
    m_filling = true;
    m_page->m_cmb1db->setCurrentText(values.at(0));
    m_page->m_cmb2db->setCurrentText(values.at(1));
    m_page->m_txt1db->setText(values.at(2));
    m_page->m_txt2db->setText(values.at(3));
    m_page->m_txtlocationdb->setText(values.at(4));
    m_page->m_RichTextBox8->setPlainText(values.at(codeField));
    m_filling = false;
    // Compared with what the controls made of the values (line ends, lengths),
    // not with the values, so showing a record is never a change.
    m_shown = this->values();
    m_touched = false;
}

void RecordBinding::show(const QStringList &values)
{
    Q_ASSERT(values.size() == fieldCount);
    m_stored = values;
    fill(values);
}

void RecordBinding::showBlank()
{
    show(QStringList(fieldCount, QString()));
}

void RecordBinding::revert()
{
    fill(m_stored);
}

void RecordBinding::accept()
{
    const QString storedCode = m_stored.value(codeField);
    m_shown = values();
    m_stored = m_shown;
    m_stored[codeField] = codeForStorage(m_shown.at(codeField), storedCode);
    m_touched = false;
}

QStringList RecordBinding::values() const
{
    return {m_page->m_cmb1db->currentText(), m_page->m_cmb2db->currentText(), m_page->m_txt1db->text(),
            m_page->m_txt2db->text(),        m_page->m_txtlocationdb->text(), m_page->m_RichTextBox8->toPlainText()};
}

QString RecordBinding::value(const QString &field) const
{
    const int index = int(SnippetDatabase::fieldNames().indexOf(field));
    Q_ASSERT(index >= 0);
    const QString shown = values().at(index);
    return index == codeField ? codeForStorage(shown, m_stored.value(codeField)) : shown;
}

QStringList RecordBinding::changedFields() const
{
    QStringList changed;
    if (!m_touched)
        return changed;
    const QStringList now = values();
    for (int i = 0; i < fieldCount; ++i)
        if (now.at(i) != m_shown.at(i))
            changed << SnippetDatabase::fieldNames().at(i);
    return changed;
}

QString RecordBinding::codeForStorage(const QString &boxText, const QString &storedText)
{
    if (!storedText.contains(QLatin1String("\r\n")))
        return boxText;
    QString text = boxText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void RecordBinding::onEdited()
{
    if (m_filling || m_listFill.depth > 0)
        return;
    const bool first = !m_touched;
    m_touched = true;
    if (first)
        Q_EMIT edited();
}
