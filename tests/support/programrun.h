// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/program.h"
#include "fakeclock.h"
#include "recordingdesktop.h"
#include "recordingshell.h"
#include "recordingterminator.h"
#include "scripteddialogs.h"
#include "scriptedprompts.h"
#include "core/settings/inisettingsstore.h"

#include <QTest>

// One run of the whole program on a settings file and a data folder of the
// test's own, with every seam answered by the test but the desktop, which records (ProgramRun)
// or is the real one (X11ProgramRun in x11programrun.h). OK-only boxes pass
// unless answers are queued; the clock moves on at every reading, so waits
// end at once.
template <class DesktopType>
struct ProgramRunOn
{
    ProgramRunOn(const QString &settingsFile, const QString &dataFolder, QDate today = QDate(2026, 12, 12))
        : clock(QDateTime(today, QTime(9, 0)))
        , store(settingsFile)
        , program({prompts, dialogs, clock, terminator, store, desktop, shell}, dataFolder)
    {
        clock.setStepMs(500);
        prompts.setAutoAcknowledge(true);
        // The question at every start: the default database.
        prompts.answerAlways(QStringLiteral("Database Maintaince"), Prompts::Answer::Yes);
    }
    // Runs start-up to its end (true), or to its failure (false).
    bool start()
    {
        bool failed = false;
        QObject::connect(&program, &Program::startFailed, [&failed] { failed = true; });
        if (!program.main())
            return false;
        const bool ended = QTest::qWaitFor([&] { return failed || program.isStarted(); }, 30000);
        QObject::disconnect(&program, &Program::startFailed, nullptr, nullptr);
        return ended && program.isStarted();
    }

    ScriptedPrompts prompts;
    ScriptedDialogs dialogs;
    FakeClock clock;
    RecordingTerminator terminator;
    IniSettingsStore store;
    DesktopType desktop;
    RecordingShell shell;
    Program program;
};

using ProgramRun = ProgramRunOn<RecordingDesktop>;
