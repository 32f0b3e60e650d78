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
    // Pick: the running copy opens its picker; without one, Kodalin starts
    // and opens it.
    enum class Action { Run, Help, Version, Insert, Pick, Error };

    Action action = Action::Run;
    // For Insert: "1" .. "6", "template" or "code".
    QString insert;
    // The data folder asked for with --data-dir, as given; empty: the
    // default one, ~/Kodalin (which --data-home names too).
    QString dataDir;
    // The toolkit's own -platform and -display options, which decide where
    // the windows can be shown; empty when not given.
    QString platform;
    QString display;
    QString error;

    static CommandLine parse(const QStringList &arguments);
    static QString helpText();
    static QString versionText();
};
