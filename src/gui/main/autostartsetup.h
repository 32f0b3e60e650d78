// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QList>
#include <QObject>

struct AppState;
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
    void followProgramPath();
    void open(const QString &path);
    QList<WindowId> otherProgramWindows(const QString &path);

    SetupPage *m_page;
    AppState &m_state;
    Dialogs &m_dialogs;
    ShellOpener &m_shell;
    Desktop &m_desktop;
    Prompts &m_prompts;
};
