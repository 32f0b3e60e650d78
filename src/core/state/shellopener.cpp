// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/shellopener.h"

#include "platform/prompts.h"
#include "platform/shell/shell.h"

ShellOpener::ShellOpener(Shell &shell, Prompts &prompts)
    : m_shell(shell)
    , m_prompts(prompts)
{
}

bool ShellOpener::shellOpen(const QString &path)
{
    const int result = m_shell.open(path);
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
    case 0: return QStringLiteral("Memory Error");
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Path not found");
    case 5: return QStringLiteral("Access Denied");
    case 8: return QStringLiteral("Out of Memory");
    case 11: return QStringLiteral("Bad Executeable Format");
    case 26: return QStringLiteral("Sharing violation");
    case 27: return QStringLiteral("Association incomplete");
    case 28: return QStringLiteral("DEE time out");
    case 29: return QStringLiteral("DDE failed");
    case 30: return QStringLiteral("DDE Busy error");
    case 31: return QStringLiteral("No association for this file");
    default: return QStringLiteral("Unknown Error!, Please try again...");
    }
}
