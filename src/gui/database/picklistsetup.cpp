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
            QLineEdit *box = page->txtlist[list - 1][entry - 1];
            // Only the user's edits: the program filling a box is no change.
            connect(box, &QLineEdit::textEdited, this,
                    [this, list, entry](const QString &text) { entryEdited(list, entry, text); });
            box->installEventFilter(this);
        }
    connect(page->Command3, &QPushButton::clicked, this, &PickListSetup::openSetup);
    connect(page->cmdsavclose, &QPushButton::clicked, this, &PickListSetup::closeSetup);
    hideTextBoxes();
    page->Label16->hide();
    page->Label17->hide();
    page->cmdsavclose->hide();
}

QString PickListSetup::settingKey(int list, int entry)
{
    return QStringLiteral("List%1%2").arg(list).arg(entry);
}

void PickListSetup::showTextBoxes()
{
    for (int list = 1; list <= listCount; ++list)
        for (int entry = 1; entry <= entryCount; ++entry) {
            QLineEdit *box = m_page->txtlist[list - 1][entry - 1];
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
    for (auto &list : m_page->txtlist)
        for (QLineEdit *box : list)
            box->hide();
}

void PickListSetup::openSetup()
{
    m_page->cmdindentdb->setEnabled(false);
    m_page->cmdfontdb->setEnabled(false);
    m_page->Command3->hide();
    m_page->picklists->show();
    showTextBoxes();
    m_page->txtlist[0][0]->setFocus();
    m_page->RichTextBox8->hide();
    m_page->Label16->setText(m_page->txtfun[0]->text());
    m_page->Label17->setText(m_page->txtfun[1]->text());
    m_page->Label16->show();
    m_page->Label17->show();
    m_page->cmdsavclose->show();
    m_open = true;
}

void PickListSetup::closeSetup()
{
    hideTextBoxes();
    m_page->Label16->hide();
    m_page->Label17->hide();
    m_page->cmdsavclose->hide();
    m_page->picklists->hide();
    m_page->RichTextBox8->show();
    m_page->Command3->show();
    m_page->cmdindentdb->setEnabled(true);
    m_page->cmdfontdb->setEnabled(true);
    m_open = false;
    // Nothing is saved here and the combo boxes keep their items until the
    // next start: the user is reminded that the lists still need saving.
    if (m_changed)
        m_prompts.inform(Prompts::Icon::None, programTitle, reminderText);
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
