// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/autostartsetup.h"

#include "core/state/appstate.h"
#include "core/state/shellopener.h"
#include "platform/desktop/desktop.h"
#include "platform/dialogs.h"
#include "platform/prompts.h"
#include "gui/main/focuslosswatcher.h"
#include "gui/main/setuppage.h"
#include "gui/main/widgetfactory.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

AutoStartSetup::AutoStartSetup(SetupPage *page, AppState &state, Dialogs &dialogs, ShellOpener &shell,
                               Desktop &desktop, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_shell(shell)
    , m_desktop(desktop)
    , m_prompts(prompts)
{
    connect(page->m_cmdopen, &QPushButton::clicked, this, &AutoStartSetup::chooseProgram);
    connect(page->m_Command1, &QPushButton::clicked, this, [this] {
        m_page->m_cmdfoc->setFocus();
        startProgram();
    });
    connect(page->m_Command2, &QPushButton::clicked, this, &AutoStartSetup::closeOtherProgram);
    FocusLossWatcher::watch(page->m_txtopenprog, [this] { leaveProgramBox(); });
    connect(page->m_optautoon, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_state.autoOn = true;
    });
    connect(page->m_optautooff, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_state.autoOn = false;
        m_page->m_cmdfoc->setFocus();
    });
}

void AutoStartSetup::setOptionsAvailable(bool available)
{
    m_page->m_optautoon->setEnabled(available);
    m_page->m_optautooff->setEnabled(available);
    m_page->m_Command1->setEnabled(available);
}

void AutoStartSetup::chooseProgram()
{
    setOptionsAvailable(true);
    const auto chosen = m_dialogs.openFile(m_page->window(), {tr("Select Program to AutoOpen"),
                                                              m_state.startDir, m_page->m_txtopenprog->text(),
                                                              QStringLiteral("(*.*) (*)")});
    // Cancel keeps the box's text.
    if (chosen)
        m_page->m_txtopenprog->setText(*chosen);
    m_state.openProgram = m_page->m_txtopenprog->text();
    m_page->m_cmdfoc->setFocus();
}

void AutoStartSetup::leaveProgramBox()
{
    if (!m_page->m_txtopenprog->text().isEmpty()) {
        setOptionsAvailable(true);
        return;
    }
    WidgetFactory::setOption(m_page->m_optautooff, true);
    WidgetFactory::setOption(m_page->m_optautoon, false);
    setOptionsAvailable(false);
}

void AutoStartSetup::startProgram()
{
    // The program chosen last, not what has been typed since.
    m_shell.shellOpen(m_state.openProgram);
}

void AutoStartSetup::closeOtherProgram()
{
    const QString caption = m_page->m_txtopenprog->text();
    const WindowId window = m_desktop.findWindow(caption);
    m_page->m_Command1->show();
    m_page->m_cmdfoc->setFocus();
    if (window == 0) {
        m_prompts.inform(Prompts::Icon::None, programTitle, tr("%1 is not open.").arg(caption));
        return;
    }
    if (!m_desktop.closeWindow(window))
        m_prompts.inform(Prompts::Icon::None, programTitle, tr("Error posting message."));
}

void AutoStartSetup::openAtLoad(const QString &openProgram, bool autoOn)
{
    m_page->m_Command2->setEnabled(!openProgram.isEmpty());
    if (!openProgram.isEmpty() && autoOn)
        m_shell.shellOpen(openProgram);
}
