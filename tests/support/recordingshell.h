#pragma once

#include "platform/shell/shell.h"

#include <QStringList>

// Records what the program asks the shell to open and answers with a code.
class RecordingShell : public Shell
{
public:
    int open(const QString &path) override
    {
        opened << path;
        return result;
    }
    QStringList opened;
    int result = Success;
};
