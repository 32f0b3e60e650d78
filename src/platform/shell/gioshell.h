// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/shell.h"

// The real shell: programs start with QProcess (opened ones in their own
// folder), other files open through GIO with the default application of
// their type, and GIO finds and starts the desktop's applications.
class GioShell : public Shell
{
public:
    int open(const QString &path, qint64 *startedProcess = nullptr) override;
    QString defaultApplicationFor(const QString &mimeType) const override;
    bool launchApplication(const QString &desktopId) override;
    bool startProgram(const QString &path) override;

    // How a path would be opened, without opening it: a failure code, or
    // Success for a program (isProgram set) or a file with an application.
    static int check(const QString &path, bool *isProgram);
};
