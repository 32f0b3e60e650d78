// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the program was asked on its command line.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Run, Help, Version, Insert, Error };

    Action action = Action::Run;
    // For Insert: "1" .. "6", "template" or "code".
    QString insert;
    // Start in ~/Kodalin (created when missing) instead of the current folder.
    bool dataHome = false;
    QString error;

    static CommandLine parse(const QStringList &arguments);
    static QString helpText();
    static QString versionText();
};
