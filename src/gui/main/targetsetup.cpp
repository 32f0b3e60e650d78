#include "gui/main/targetsetup.h"

#include "core/state/changetracker.h"
#include "core/insert/inserttarget.h"
#include "core/settings/settingstable.h"
#include "core/settings/settingsvalues.h"
#include "gui/main/focuslosswatcher.h"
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
    connect(page->optVB, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseVisualBasic();
    });
    connect(page->optOtherProg, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseOtherProgram();
    });
    FocusLossWatcher::watch(page->cmbOtherProgName, [this] { applyUpdateRule(); });
    // Also while the name changes, so Update can be clicked right after
    // picking a name (a disabled button would swallow that click).
    connect(page->cmbOtherProgName, &QComboBox::currentTextChanged, this, &TargetSetup::applyUpdateRule);
    connect(page->cmdUpdateAuto, &QPushButton::clicked, this, &TargetSetup::update);
    connect(page->cmdsaveotherprog, &QPushButton::clicked, this, &TargetSetup::saveAndUpdate);
    auto *selectAll = new SelectAllOnFocus(this);
    for (int i = 0; i < 6; ++i) {
        page->txtOtherPrg[i]->installEventFilter(selectAll);
        page->txtOtherText[i]->installEventFilter(selectAll);
    }
}

void TargetSetup::chooseVisualBasic()
{
    WidgetFactory::setOption(m_page->optVB, true);
    WidgetFactory::setOption(m_page->optOtherProg, false);
    m_target.useVB = true;
    m_settings.useOther = false;
    m_page->cmbOtherProgWin->setCurrentText(QStringLiteral("Visual Basic [Design]"));
    m_page->cmbOtherProgName->setCurrentText(QStringLiteral("Visual Basic"));
    m_page->cmbOtherProgWin->setEnabled(false);
    m_page->cmbOtherProgName->setEnabled(false);
    applyUpdateRule();
}

void TargetSetup::chooseOtherProgram()
{
    m_target.useVB = false;
    m_settings.useOther = true;
    m_page->cmbOtherProgName->setEnabled(true);
    WidgetFactory::setOption(m_page->optVB, false);
    WidgetFactory::setOption(m_page->optOtherProg, true);
    applyUpdateRule();
}

void TargetSetup::applyUpdateRule()
{
    m_page->cmdUpdateAuto->setEnabled(m_page->cmbOtherProgName->currentText() != m_page->lblothername->text());
}

void TargetSetup::update()
{
    const int picked = pickedIndex(m_page->cmbOtherProgName);
    if (picked >= 0)
        m_page->cmbOtherProgWin->setCurrentIndex(picked);
    // A typed name keeps the caption the window-title box shows.
    m_target.otherName = m_page->cmbOtherProgName->currentText();
    m_target.otherCaption = m_page->cmbOtherProgWin->currentText();
    m_page->lblothertext->setText(m_target.otherCaption);
    m_page->lblothername->setText(m_target.otherName);
    Q_EMIT destinationChanged(m_target.otherName);
    m_page->cmdUpdateAuto->setEnabled(false);
    m_tracker.countSettingsChange();
    m_page->cmdfoc->setFocus();
}

void TargetSetup::refillCombos()
{
    // Refilling must not blank the shown destination, which the settings
    // save stores from these boxes.
    const QString name = m_page->cmbOtherProgName->currentText();
    const QString caption = m_page->cmbOtherProgWin->currentText();
    m_page->cmbOtherProgName->clear();
    m_page->cmbOtherProgWin->clear();
    for (int i = 0; i < 6; ++i) {
        m_page->cmbOtherProgName->addItem(m_page->txtOtherPrg[i]->text());
        m_page->cmbOtherProgWin->addItem(m_page->txtOtherText[i]->text());
    }
    m_page->cmbOtherProgName->setCurrentText(name);
    m_page->cmbOtherProgWin->setCurrentText(caption);
}

void TargetSetup::saveAndUpdate()
{
    for (int i = 0; i < 6; ++i) {
        m_settings.setValue(QStringLiteral("OtherProg") + SettingsTable::numberWord(i + 1), m_page->txtOtherPrg[i]->text());
        m_settings.setValue(QStringLiteral("OtherText") + SettingsTable::numberWord(i + 1), m_page->txtOtherText[i]->text());
    }
    refillCombos();
    const bool saved = m_saveSettings();
    m_page->picset1->hide();
    if (saved)
        m_tracker.setSettingsChanged(0);
    m_tracker.updateSaveReminder();
}
