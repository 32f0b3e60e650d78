// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/backgroundtask.h"

#include <QString>

class QWidget;

// Long work as the user sees it: the work runs on a worker thread
// (BackgroundTask) while the windows keep repainting; the pointer is busy
// at once, and when the work takes longer than a moment a modal window
// (BusyDialog) says what is being done, with Cancel where the work can
// stop. The user's input to the program's windows is held off until the
// work has ended (InputBlocker), so nothing else starts on the same data.
class BusyTask
{
public:
    enum class Cancel { NotOffered, Offered };

    // Runs `work` and returns when it has ended; throws what it threw. The
    // window is centred on `parent`'s window. Returns true when the user
    // asked to cancel; the work has seen that through its flag.
    static bool run(QWidget *parent, const QString &text, Cancel cancel, const BackgroundTask::Work &work);

    // Whether a run is under way (in this thread).
    static bool isRunning();

    // How long the work goes on before its window appears (1000 ms);
    // tests set 0 to meet the window at once.
    static int dialogDelayMs();
    static void setDialogDelayMs(int milliseconds);
};
