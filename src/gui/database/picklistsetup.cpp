// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/picklistsetup.h"

#include "core/state/appstate.h"
#include "platform/prompts.h"
#include "core/settings/settingsvalues.h"
#include "gui/database/databasepage.h"
#include "gui/main/pagetextedit.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

PickListSetup::PickListSetup(DatabasePage *page, SettingsValues &settings, const AppState &state, Prompts &prompts,
                             QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_settings(settings)
    , m_state(state)
    , m_prompts(prompts)
{
    for (int list = 1; list <= listCount; ++list)
        for (int entry = 1; entry <= entryCount; ++entry) {
            QLineEdit *box = page->m_txtlist[list - 1][entry - 1];
            // Only the user's edits: the program filling a box is no change.
            connect(box, &QLineEdit::textEdited, this,
                    [this, list, entry](const QString &text) { entryEdited(list, entry, text); });
            box->installEventFilter(this);
        }
    connect(page->m_Command3, &QPushButton::clicked, this, &PickListSetup::openSetup);
    connect(page->m_cmdsavclose, &QPushButton::clicked, this, &PickListSetup::closeSetup);
    hideTextBoxes();
    page->m_Label16->hide();
    page->m_Label17->hide();
    page->m_cmdsavclose->hide();
}

QString PickListSetup::settingKey(int list, int entry)
{
    return QStringLiteral("List%1%2").arg(list).arg(entry);
}

void PickListSetup::showTextBoxes()
{
    for (int list = 1; list <= listCount; ++list)
        for (int entry = 1; entry <= entryCount; ++entry) {
            QLineEdit *box = m_page->m_txtlist[list - 1][entry - 1];
            const QString value = m_settings.value(settingKey(list, entry));
            if (box->text() != value) {
                const QSignalBlocker quiet(box);
                box->setText(value);
            }
            box->show();
        }
}

void PickListSetup::hideTextBoxes()
{
    for (auto &list : m_page->m_txtlist)
        for (QLineEdit *box : list)
            box->hide();
}

void PickListSetup::openSetup()
{
    m_page->m_cmdindentdb->setEnabled(false);
    m_page->m_cmdfontdb->setEnabled(false);
    m_page->m_cmdcolourdb->setEnabled(false);
    m_page->m_Command3->hide();
    m_page->m_picpicklists->show();
    showTextBoxes();
    m_page->m_txtlist[0][0]->setFocus();
    m_page->m_RichTextBox8->hide();
    m_page->m_Label16->setText(m_page->m_txtfun[0]->text());
    m_page->m_Label17->setText(m_page->m_txtfun[1]->text());
    m_page->m_Label16->show();
    m_page->m_Label17->show();
    m_page->m_cmdsavclose->show();
    m_open = true;
}

void PickListSetup::closeSetup()
{
    hideTextBoxes();
    m_page->m_Label16->hide();
    m_page->m_Label17->hide();
    m_page->m_cmdsavclose->hide();
    m_page->m_picpicklists->hide();
    m_page->m_RichTextBox8->show();
    m_page->m_Command3->show();
    m_page->m_cmdindentdb->setEnabled(true);
    m_page->m_cmdfontdb->setEnabled(true);
    m_page->m_cmdcolourdb->setEnabled(true);
    m_open = false;
    // Nothing is saved here and the combo boxes keep their items until the
    // next start: the user is reminded that the lists still need saving.
    if (m_changed)
        m_prompts.inform(Prompts::Icon::None, programTitle, reminderText());
}

void PickListSetup::entryEdited(int list, int entry, const QString &text)
{
    if (m_state.loading)
        return;
    m_settings.setValue(settingKey(list, entry), text);
    m_changed = true;
}

bool PickListSetup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Queued: a mouse press that brought the focus would otherwise place
        // the cursor and drop the selection right away.
        auto *box = static_cast<QLineEdit *>(watched);
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
