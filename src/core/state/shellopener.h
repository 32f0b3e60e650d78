// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class Prompts;
class Shell;

// The program's one way of opening a program or a file: failures are told
// to the user with the shell's messages.
class ShellOpener
{
    Q_DECLARE_TR_FUNCTIONS(ShellOpener)

public:
    ShellOpener(Shell &shell, Prompts &prompts);

    // Returns true when the shell opened it; startedProcess, when given,
    // receives the id of the process started for it (0: none known).
    bool shellOpen(const QString &path, qint64 *startedProcess = nullptr);
    void shellErrorMessage(int code);
    static QString errorText(int code);

private:
    Shell &m_shell;
    Prompts &m_prompts;
};
