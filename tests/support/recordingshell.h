// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/shell.h"

#include <QHash>
#include <QStringList>

// Records what the program asks the shell to open or start and answers with
// a code; the desktop's default applications are what the test sets.
class RecordingShell : public Shell
{
public:
    int open(const QString &path, qint64 *startedProcess = nullptr) override
    {
        opened << path;
        if (startedProcess)
            *startedProcess = result > lastErrorCode ? processId : 0;
        return result;
    }
    QString defaultApplicationFor(const QString &mimeType) const override
    {
        return defaultApplications.value(mimeType);
    }
    bool launchApplication(const QString &desktopId) override
    {
        launched << desktopId;
        return startWorks;
    }
    bool startProgram(const QString &path) override
    {
        programs << path;
        return startWorks;
    }

    QStringList opened;
    int result = Success;
    qint64 processId = 0; // what a successful open started
    QHash<QString, QString> defaultApplications; // MIME type -> desktop file id
    QStringList launched; // desktop file ids
    QStringList programs; // program paths
    bool startWorks = true;
};
