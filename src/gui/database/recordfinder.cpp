// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/recordfinder.h"

#include "core/state/errorreporter.h"
#include "gui/database/databasecontroller.h"
#include "core/database/findcriteria.h"
#include "platform/database/databaseerrors.h"
#include "platform/database/recordset.h"
#include "platform/prompts.h"
#include "platform/runtimeerror.h"
#include "gui/database/databasepage.h"
#include "gui/main/focuslosswatcher.h"
#include "gui/help/helplibrary.h"
#include "core/state/twips.h"
#include "gui/main/widgetfactory.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

RecordFinder::RecordFinder(DatabasePage *page, DatabaseController *database, Prompts &prompts,
                           const ErrorReporter &errors, const Controls &controls, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_database(database)
    , m_prompts(prompts)
    , m_errors(errors)
    , m_controls(controls)
{
    connect(page->m_cmdFindNow, &QPushButton::clicked, this, &RecordFinder::findNow);
    connect(page->m_cmdNewFind, &QPushButton::clicked, this, [this] { newFind(); });
    connect(page->m_cmdCanFind, &QPushButton::clicked, this, [this] { closeFind(); });
    connect(page->m_imgfindhelp, &QToolButton::clicked, this,
            [this] { Q_EMIT helpRequested(HelpCommand::Topic, HelpTopic::Find); });
    FocusLossWatcher::watch(page->m_cmboper, [this] { operatorLostFocus(); });
}

void RecordFinder::loadPanel()
{
    for (QRadioButton *option : m_page->m_optfind)
        WidgetFactory::setOption(option, false);
    m_page->m_optfind[0]->setText(m_page->m_txtfun[0]->text());
    m_page->m_optfind[1]->setText(m_page->m_txtfun[1]->text());
    m_page->m_cmboper->clear();
    m_page->m_cmboper->addItems(FindCriteria::operators());
}

// --- Opening and closing ------------------------------------------------------

void RecordFinder::openFind(int windowHeightTwips)
{
    m_open = true;
    m_page->setFindOpen(true);
    Q_EMIT findOpenChanged(true);
    m_page->m_cmdFindNow->setEnabled(true);
    setFindCommandsEnabled(false);
    setWindowHeight(windowHeightTwips);
    // No new records while finding.
    m_database->setAddBlocked(true);
    m_page->m_Picturefind->show();
    m_page->setFindOpen(true); // lays the panel out at the page's new height
    m_page->m_cmboper->setCurrentText(FindCriteria::defaultOperator);
    blankerOn();
}

void RecordFinder::openFromMenu()
{
    try {
        openFind(menuHeight);
    } catch (const RuntimeError &error) {
        m_errors.report(error);
    }
}

void RecordFinder::newFind()
{
    m_page->m_txtfind->clear();
    for (QRadioButton *option : m_page->m_optfind)
        WidgetFactory::setOption(option, false);
    m_page->m_cmboper->setCurrentText(FindCriteria::defaultOperator);
    m_page->m_cmdFindNow->setEnabled(true);
    disableFindButtons();
}

void RecordFinder::closeFind()
{
    try {
        m_page->m_txtfind->clear();
        for (QRadioButton *option : m_page->m_optfind)
            WidgetFactory::setOption(option, false);
        m_page->m_cmboper->setCurrentText(QString());
        m_page->m_Picturefind->hide();
        blankerOff();
        setWindowHeight(closedHeight);
        m_page->m_cmdFindNow->setEnabled(true);
        setFindCommandsEnabled(true);
        m_database->setAddBlocked(false);
        // The found-set buttons keep their state.
        m_open = false;
        m_page->setFindOpen(false);
        Q_EMIT findOpenChanged(false);
    } catch (const RuntimeError &error) {
        m_errors.report(error);
    }
}

void RecordFinder::setFindCommandsEnabled(bool enabled)
{
    if (m_controls.findMenu)
        m_controls.findMenu->setEnabled(enabled);
    if (m_controls.findButton)
        m_controls.findButton->setEnabled(enabled);
}

void RecordFinder::setWindowHeight(int twips)
{
    if (m_controls.window)
        m_controls.window->resize(m_controls.window->width(), Twips::toPixels(twips));
}

void RecordFinder::blankerOn()
{
    m_page->m_Blanker->setGeometry(m_page->recordBarStrip());
    m_page->m_Blanker->show();
    m_page->m_Blanker->raise();
}

void RecordFinder::blankerOff()
{
    m_page->m_Blanker->hide();
}

void RecordFinder::disableFindButtons()
{
    for (QAction *button : m_controls.navigation)
        if (button)
            button->setEnabled(false);
}

void RecordFinder::enableFindButtons()
{
    for (QAction *button : m_controls.navigation)
        if (button)
            button->setEnabled(true);
}

void RecordFinder::operatorLostFocus()
{
    // LIKE wants wildcards: "**" leaves the keyword to be typed between them.
    if (m_page->m_cmboper->currentText() == FindCriteria::likeOperator)
        m_page->m_txtfind->setText(FindCriteria::likeKeyword);
}

// --- Finding --------------------------------------------------------------------

QString RecordFinder::buildCriteria()
{
    int option = FindCriteria::NoOption;
    for (int i = 0; i < 3; ++i)
        if (m_page->m_optfind[i]->isChecked())
            option = i;
    const FindCriteria::Result result =
        FindCriteria::build(option, m_page->m_cmboper->currentText(), m_page->m_txtfind->text());
    if (!result.message.isEmpty())
        m_prompts.inform(Prompts::Icon::None, programTitle, result.message);
    return result.criteria;
}

bool RecordFinder::runFind(Step step, const QString &criteria)
{
    if (!m_database->isOpen())
        throw RuntimeError(DatabaseError::NoCurrentRecord, tr("No current record: no database is open."));
    using Kind = RecordSet::FindKind;
    const Kind kind = step == Step::First      ? Kind::First
                      : step == Step::Previous ? Kind::Previous
                      : step == Step::Next     ? Kind::Next
                                               : Kind::Last;
    return m_database->findRecord(kind, criteria) == DatabaseController::FindOutcome::Ran;
}

void RecordFinder::findNow()
{
    try {
        // An incomplete panel has been reported by now; the find still runs,
        // and the engine's answer to the empty criteria is shown as well.
        const QString criteria = buildCriteria();
        if (!runFind(Step::First, criteria))
            return;
        if (m_database->recordSet()->noMatch()) {
            disableFindButtons();
            m_prompts.inform(Prompts::Icon::Information, programTitle, noRecordsFound());
            return;
        }
        m_page->m_cmdFindNow->setEnabled(false);
        enableFindButtons();
    } catch (const RuntimeError &error) {
        m_errors.reportDescription(error);
    }
}

void RecordFinder::findStep(Step step)
{
    try {
        const QString criteria = buildCriteria();
        if (!runFind(step, criteria) || !m_database->recordSet()->noMatch())
            return;
        const QString message = step == Step::First      ? noRecordsFound()
                                : step == Step::Previous ? firstRecord()
                                                         : lastOfFoundSet();
        m_prompts.inform(Prompts::Icon::Information, programTitle, message);
    } catch (const RuntimeError &error) {
        m_errors.reportDescription(error);
    }
}

bool RecordFinder::runToolbarButton(const QString &key)
{
    if (key == QLatin1String("Find")) {
        try {
            openFind(toolbarHeight);
        } catch (const RuntimeError &error) {
            m_errors.reportDescription(error);
        }
        return true;
    }
    static const std::pair<const char *, Step> steps[] = {
        {"First", Step::First}, {"Pre", Step::Previous}, {"Next", Step::Next}, {"Last", Step::Last}};
    for (const auto &[name, step] : steps)
        if (key == QLatin1String(name)) {
            findStep(step);
            return true;
        }
    return false;
}
