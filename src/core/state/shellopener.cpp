// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/shellopener.h"

#include "platform/prompts.h"
#include "platform/shell/shell.h"

ShellOpener::ShellOpener(Shell &shell, Prompts &prompts)
    : m_shell(shell)
    , m_prompts(prompts)
{
}

bool ShellOpener::shellOpen(const QString &path, qint64 *startedProcess)
{
    const int result = m_shell.open(path, startedProcess);
    if (result > Shell::lastErrorCode)
        return true;
    shellErrorMessage(result);
    return false;
}

void ShellOpener::shellErrorMessage(int code)
{
    m_prompts.inform(Prompts::Icon::Critical, programTitle, errorText(code));
}

QString ShellOpener::errorText(int code)
{
    switch (code) {
    case 0: return tr("Memory Error");
    case 2: return tr("File not found");
    case 3: return tr("Path not found");
    case 5: return tr("Access Denied");
    case 8: return tr("Out of Memory");
    case 11: return tr("Bad Executeable Format");
    case 26: return tr("Sharing violation");
    case 27: return tr("Association incomplete");
    case 28: return tr("DEE time out");
    case 29: return tr("DDE failed");
    case 30: return tr("DDE Busy error");
    case 31: return tr("No association for this file");
    default: return tr("Unknown Error!, Please try again...");
    }
}
