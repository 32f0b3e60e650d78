// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/helpnotepad.h"

#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/shell/shell.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

HelpNotepad::HelpNotepad(Prompts &prompts, const Clock &clock, Shell &shell, Paste paste)
    : m_prompts(prompts)
    , m_clock(clock)
    , m_shell(shell)
    , m_paste(std::move(paste))
    , m_finder([](const QString &name) { return QStandardPaths::findExecutable(name); })
{
}

QStringList HelpNotepad::knownEditors()
{
    return {QStringLiteral("gedit"),    QStringLiteral("gnome-text-editor"), QStringLiteral("kate"),
            QStringLiteral("kwrite"),   QStringLiteral("mousepad"),          QStringLiteral("xed"),
            QStringLiteral("pluma"),    QStringLiteral("featherpad"),        QStringLiteral("leafpad")};
}

HelpNotepad::Editor HelpNotepad::locate() const
{
    const QString id = m_shell.defaultApplicationFor(QStringLiteral("text/plain"));
    if (!id.isEmpty())
        return Editor{Editor::Kind::DesktopApp, id};
    for (const QString &name : knownEditors()) {
        const QString path = m_finder(name);
        if (!path.isEmpty())
            return Editor{Editor::Kind::Program, path};
    }
    return Editor{};
}

bool HelpNotepad::launch(const Editor &editor)
{
    switch (editor.kind) {
    case Editor::Kind::DesktopApp:
        return m_shell.launchApplication(editor.id);
    case Editor::Kind::Program:
        return m_shell.startProgram(editor.id);
    case Editor::Kind::None:
        break;
    }
    return false;
}

void HelpNotepad::open()
{
    const Editor editor = locate();
    if (!launch(editor))
        m_prompts.inform(Prompts::Icon::Critical, programTitle, tr("File not found"));
    // One second by the clock, to the millisecond, while events go on: the
    // editor needs the time to map its window and take the focus.
    const QDateTime start = m_clock.now();
    QTimer tick;
    tick.start(50);
    while (start.msecsTo(m_clock.now()) < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    m_paste();
}
