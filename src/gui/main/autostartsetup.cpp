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

#include <QFileInfo>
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
    connect(page->m_txtopenprog, &QLineEdit::textChanged, this, &AutoStartSetup::followProgramPath);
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
    followProgramPath();
}

void AutoStartSetup::followProgramPath()
{
    // "Start Prog." opens the program chosen last: only when it is there.
    const QString path = m_state.openProgram;
    m_page->m_Command1->setEnabled(!path.isEmpty() && QFileInfo::exists(path)
                                   && !m_page->m_txtopenprog->text().isEmpty());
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
    followProgramPath();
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
    open(m_state.openProgram);
}

void AutoStartSetup::open(const QString &path)
{
    qint64 process = 0;
    if (m_shell.shellOpen(path, &process) && process > 0)
        m_state.autoStartProcess = process;
}

QList<WindowId> AutoStartSetup::otherProgramWindows(const QString &path)
{
    // The windows of the process Kodalin started, if it still has any.
    QList<WindowId> windows = m_desktop.windowsOfProcess(m_state.autoStartProcess);
    if (!windows.isEmpty())
        return windows;
    // Otherwise the program's window by its caption: programs show their
    // name ("gedit"), or the file's ("notes.txt - Editor"), not the path.
    const QFileInfo file(path);
    for (const QString &name : {file.fileName(), file.completeBaseName()}) {
        if (const WindowId window = m_desktop.matchWindow(name))
            return {window};
    }
    return {};
}

void AutoStartSetup::closeOtherProgram()
{
    const QString path = m_page->m_txtopenprog->text();
    const QList<WindowId> windows = otherProgramWindows(path);
    m_page->m_Command1->show();
    m_page->m_cmdfoc->setFocus();
    if (windows.isEmpty()) {
        m_prompts.inform(Prompts::Icon::None, programTitle, tr("%1 is not open.").arg(path));
        return;
    }
    bool closed = true;
    for (WindowId window : windows)
        closed = m_desktop.closeWindow(window) && closed;
    if (!closed)
        m_prompts.inform(Prompts::Icon::None, programTitle, tr("Error posting message."));
}

void AutoStartSetup::openAtLoad(const QString &openProgram, bool autoOn)
{
    m_page->m_Command2->setEnabled(!openProgram.isEmpty());
    followProgramPath();
    if (!openProgram.isEmpty() && autoOn)
        open(openProgram);
}
