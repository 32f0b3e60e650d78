// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

struct AppState;
class Desktop;
class Dialogs;
class Prompts;
class SetupPage;
class ShellOpener;

// The "Auto Start" frame: the program opened with the main window, chosen
// with a file dialog, started and closed by hand.
class AutoStartSetup : public QObject
{
    Q_OBJECT
public:
    AutoStartSetup(SetupPage *page, AppState &state, Dialogs &dialogs, ShellOpener &shell, Desktop &desktop,
                   Prompts &prompts, QObject *parent = nullptr);

    void chooseProgram();
    void leaveProgramBox();
    void startProgram();
    void closeOtherProgram();
    // At every load of the main window.
    void openAtLoad(const QString &openProgram, bool autoOn);

private:
    void setOptionsAvailable(bool available);

    SetupPage *m_page;
    AppState &m_state;
    Dialogs &m_dialogs;
    ShellOpener &m_shell;
    Desktop &m_desktop;
    Prompts &m_prompts;
};
