#pragma once

#include "platform/shell/shell.h"

// The real shell: programs start with QProcess in their own folder, other
// files open through GIO with the default application of their type.
class GioShell : public Shell
{
public:
    int open(const QString &path) override;

    // How a path would be opened, without opening it: a failure code, or
    // Success for a program (isProgram set) or a file with an application.
    static int check(const QString &path, bool *isProgram);
};
