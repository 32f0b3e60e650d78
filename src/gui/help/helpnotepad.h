// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class Prompts;
class Shell;

// Help menu "Open &Notepad": opens the desktop's text editor and, one second
// later, pastes the clipboard into the window that then has the focus
// (normally the new editor window).
class HelpNotepad
{
    Q_DECLARE_TR_FUNCTIONS(HelpNotepad)

public:
    struct Editor
    {
        enum class Kind { None, DesktopApp, Program };
        Kind kind = Kind::None;
        QString id; // desktop file id ("org.gnome.gedit.desktop") or program path
    };

    // Sends Shift+Insert ("+{INSERT}") to the focused window without
    // waiting; the desktop layer provides it.
    using Paste = std::function<void()>;
    // The full path of an executable found on PATH, or empty.
    using Finder = std::function<QString(const QString &name)>;

    // The shell names the desktop's default text application and starts the
    // editor.
    HelpNotepad(Prompts &prompts, const Clock &clock, Shell &shell, Paste paste);

    // Looked for on PATH when the desktop names no default text application.
    static QStringList knownEditors();

    void setFinder(Finder finder) { m_finder = std::move(finder); }

    // The desktop's default text application, else the first known editor
    // installed, else none.
    Editor locate() const;

    // Starts the editor (a failure is reported as the shell reports a
    // missing program: "File not found"), waits one second by the clock
    // and pastes, also after a failure.
    void open();

private:
    bool launch(const Editor &editor);

    Prompts &m_prompts;
    const Clock &m_clock;
    Shell &m_shell;
    Paste m_paste;
    Finder m_finder;
};
