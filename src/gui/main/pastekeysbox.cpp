// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/pastekeysbox.h"

#include "core/insert/pastekeys.h"

#include <QLineEdit>

PasteKeysBox::PasteKeysBox(QWidget *parent)
    : QComboBox(parent)
    , m_accepted(PasteKeys::defaultKeys)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // the user's own keys stay in the box only
    for (const PasteKeys::Choice &choice : PasteKeys::choices())
        addItem(choice.label);
    setToolTip(tr("Keys that make this program paste; or type your own, e.g. ^+v or +{INSERT}"));
    setKeys(m_accepted);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &PasteKeysBox::check);
    connect(this, &QComboBox::activated, this, &PasteKeysBox::check);
}

QString PasteKeysBox::keys() const
{
    return PasteKeys::keysFor(currentText());
}

void PasteKeysBox::setKeys(const QString &keys)
{
    m_accepted = PasteKeys::problemWith(keys).isEmpty() ? keys : PasteKeys::defaultKeys;
    setCurrentText(PasteKeys::labelFor(m_accepted));
}

void PasteKeysBox::check()
{
    const QString problem = PasteKeys::problemWith(keys());
    if (problem.isEmpty()) {
        m_accepted = keys();
        return;
    }
    setCurrentText(PasteKeys::labelFor(m_accepted));
    Q_EMIT invalidKeys(problem);
}
