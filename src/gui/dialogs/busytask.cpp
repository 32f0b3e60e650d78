// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/busytask.h"

#include "gui/dialogs/busydialog.h"
#include "gui/dialogs/inputblocker.h"
#include "gui/main/busycursor.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

int dialogDelay = 1000;
int running = 0;

} // namespace

bool BusyTask::run(QWidget *parent, const QString &text, Cancel cancel, const BackgroundTask::Work &work)
{
    const bool cancellable = cancel == Cancel::Offered;
    BackgroundTask task;
    BusyDialog dialog(text, cancellable, parent ? parent->window() : nullptr);
    QObject::connect(&dialog, &BusyDialog::cancelRequested, &task, &BackgroundTask::cancel);
    const InputBlocker blocker(&dialog);
    const BusyCursor busy;
    QTimer showLater;
    showLater.setSingleShot(true);
    QObject::connect(&showLater, &QTimer::timeout, &dialog, [&dialog] {
        // Over the window the pointer shows that Cancel still answers.
        if (dialog.isCancellable())
            QApplication::changeOverrideCursor(Qt::BusyCursor);
        dialog.show();
    });
    showLater.start(dialogDelay);
    struct Count
    {
        Count() { ++running; }
        ~Count() { --running; }
    } count;
    task.run(work);
    return task.cancelRequested();
}

bool BusyTask::isRunning()
{
    return running > 0;
}

int BusyTask::dialogDelayMs()
{
    return dialogDelay;
}

void BusyTask::setDialogDelayMs(int milliseconds)
{
    dialogDelay = milliseconds;
}
