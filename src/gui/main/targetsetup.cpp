// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/targetsetup.h"

#include "core/state/changetracker.h"
#include "core/insert/inserttarget.h"
#include "core/settings/settingstable.h"
#include "core/settings/settingsvalues.h"
#include "gui/main/focuslosswatcher.h"
#include "gui/main/pastekeysbox.h"
#include "gui/main/setuppage.h"
#include "gui/main/widgetfactory.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Every set-up box selects its whole text when it gets the focus.
class SelectAllOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

// The list position the user picked, or -1 when the text was typed.
int pickedIndex(const QComboBox *combo)
{
    const int index = combo->currentIndex();
    return index >= 0 && combo->itemText(index) == combo->currentText() ? index : -1;
}
} // namespace

TargetSetup::TargetSetup(SetupPage *page, InsertTarget &target, SettingsValues &settings, ChangeTracker &tracker,
                         std::function<bool()> saveSettings, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_target(target)
    , m_settings(settings)
    , m_tracker(tracker)
    , m_saveSettings(std::move(saveSettings))
{
    connect(page->m_optVB, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseVisualBasic();
    });
    connect(page->m_optOtherProg, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseOtherProgram();
    });
    connect(page->m_optLastActive, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseLastActive();
    });
    FocusLossWatcher::watch(page->m_cmbOtherProgName, [this] { applyUpdateRule(); });
    // Also while the name changes, so Update can be clicked right after
    // picking a name (a disabled button would swallow that click).
    connect(page->m_cmbOtherProgName, &QComboBox::currentTextChanged, this, &TargetSetup::applyUpdateRule);
    connect(page->m_cmdUpdateAuto, &QPushButton::clicked, this, &TargetSetup::update);
    connect(page->m_cmdsaveotherprog, &QPushButton::clicked, this, &TargetSetup::saveAndUpdate);
    auto *selectAll = new SelectAllOnFocus(this);
    for (int i = 0; i < 6; ++i) {
        page->m_txtOtherPrg[i]->installEventFilter(selectAll);
        page->m_txtOtherText[i]->installEventFilter(selectAll);
    }
}

void TargetSetup::chooseVisualBasic()
{
    WidgetFactory::setOption(m_page->m_optVB, true);
    WidgetFactory::setOption(m_page->m_optOtherProg, false);
    leaveLastActive();
    m_target.useVB = true;
    m_settings.useOther = false;
    m_page->m_cmbOtherProgWin->setCurrentText(QStringLiteral("Visual Basic [Design]"));
    m_page->m_cmbOtherProgName->setCurrentText(QStringLiteral("Visual Basic"));
    m_page->m_cmbOtherProgWin->setEnabled(false);
    m_page->m_cmbOtherProgName->setEnabled(false);
    applyUpdateRule();
}

void TargetSetup::chooseOtherProgram()
{
    leaveLastActive();
    m_target.useVB = false;
    m_settings.useOther = true;
    m_page->m_cmbOtherProgName->setEnabled(true);
    WidgetFactory::setOption(m_page->m_optVB, false);
    WidgetFactory::setOption(m_page->m_optOtherProg, true);
    applyUpdateRule();
}

void TargetSetup::chooseLastActive()
{
    // The other two modes keep their choices for when the user goes back.
    WidgetFactory::setOption(m_page->m_optVB, false);
    WidgetFactory::setOption(m_page->m_optOtherProg, false);
    m_target.useLastActive = true;
    m_page->m_cmbOtherProgName->setEnabled(false);
    m_page->m_cmbOtherProgWin->setEnabled(false);
    m_page->m_cmdUpdateAuto->setEnabled(false);
    Q_EMIT destinationChanged(m_target.destinationName());
}

void TargetSetup::leaveLastActive()
{
    if (!m_target.useLastActive)
        return;
    m_target.useLastActive = false;
    WidgetFactory::setOption(m_page->m_optLastActive, false);
    Q_EMIT destinationChanged(m_target.destinationName());
}

void TargetSetup::applyUpdateRule()
{
    if (m_target.useLastActive)
        return; // nothing to update: the destination follows the user
    m_page->m_cmdUpdateAuto->setEnabled(m_page->m_cmbOtherProgName->currentText() != m_page->m_lblothername->text());
}

void TargetSetup::update()
{
    const int picked = pickedIndex(m_page->m_cmbOtherProgName);
    if (picked >= 0)
        m_page->m_cmbOtherProgWin->setCurrentIndex(picked);
    // A typed name keeps the caption the window-title box shows.
    m_target.otherName = m_page->m_cmbOtherProgName->currentText();
    m_target.otherCaption = m_page->m_cmbOtherProgWin->currentText();
    // The keys go with the caption: those of the listed program it belongs to.
    const int listed = m_page->m_cmbOtherProgWin->findText(m_target.otherCaption, Qt::MatchExactly);
    if (listed >= 0) {
        m_target.otherKeys = m_settings.value(QStringLiteral("OtherKeys") + SettingsTable::numberWord(listed + 1));
        m_settings.setValue(QStringLiteral("OtherProgKeys"), m_target.otherKeys);
    }
    m_page->m_lblothertext->setText(m_target.otherCaption);
    m_page->m_lblothername->setText(m_target.otherName);
    Q_EMIT destinationChanged(m_target.otherName);
    m_page->m_cmdUpdateAuto->setEnabled(false);
    m_tracker.countSettingsChange();
    m_page->m_cmdfoc->setFocus();
}

void TargetSetup::refillCombos()
{
    // Refilling must not blank the shown destination, which the settings
    // save stores from these boxes.
    const QString name = m_page->m_cmbOtherProgName->currentText();
    const QString caption = m_page->m_cmbOtherProgWin->currentText();
    m_page->m_cmbOtherProgName->clear();
    m_page->m_cmbOtherProgWin->clear();
    for (int i = 0; i < 6; ++i) {
        m_page->m_cmbOtherProgName->addItem(m_page->m_txtOtherPrg[i]->text());
        m_page->m_cmbOtherProgWin->addItem(m_page->m_txtOtherText[i]->text());
    }
    m_page->m_cmbOtherProgName->setCurrentText(name);
    m_page->m_cmbOtherProgWin->setCurrentText(caption);
}

void TargetSetup::saveAndUpdate()
{
    for (int i = 0; i < 6; ++i) {
        m_settings.setValue(QStringLiteral("OtherProg") + SettingsTable::numberWord(i + 1), m_page->m_txtOtherPrg[i]->text());
        m_settings.setValue(QStringLiteral("OtherText") + SettingsTable::numberWord(i + 1), m_page->m_txtOtherText[i]->text());
        m_settings.setValue(QStringLiteral("OtherKeys") + SettingsTable::numberWord(i + 1), m_page->m_cmbOtherKeys[i]->keys());
    }
    m_target.loadProgramsFrom(m_settings);
    refillCombos();
    const bool saved = m_saveSettings();
    m_page->m_picset1->hide();
    if (saved)
        m_tracker.setSettingsChanged(0);
    m_tracker.updateSaveReminder();
}
