#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class Prompts;

// Help menu "Open &Notepad": opens the desktop's text editor and, one second
// later, pastes the clipboard into the window that then has the focus
// (normally the new editor window).
class HelpNotepad
{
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
    // The desktop file id of the default application for plain text, or empty.
    using DefaultApp = std::function<QString()>;
    // The full path of an executable found on PATH, or empty.
    using Finder = std::function<QString(const QString &name)>;
    // Starts the editor with no file; false when it did not start.
    using Launcher = std::function<bool(const Editor &editor)>;

    HelpNotepad(Prompts &prompts, const Clock &clock, Paste paste);

    // Looked for on PATH when the desktop names no default text application.
    static QStringList knownEditors();

    void setDefaultApp(DefaultApp defaultApp) { m_defaultApp = std::move(defaultApp); }
    void setFinder(Finder finder) { m_finder = std::move(finder); }
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }

    // The desktop's default text application, else the first known editor
    // installed, else none.
    Editor locate() const;

    // Starts the editor (a failure is reported as the shell reports a
    // missing program: "File not found"), waits one second by the clock
    // and pastes, also after a failure.
    void open();

private:
    Prompts &m_prompts;
    const Clock &m_clock;
    Paste m_paste;
    DefaultApp m_defaultApp;
    Finder m_finder;
    Launcher m_launcher;
};
