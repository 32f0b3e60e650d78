// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The failures every desktop implementation raises alike, as RuntimeErrors
// with the numbers of desktop.h.
class DesktopFailure
{
    Q_DECLARE_TR_FUNCTIONS(DesktopFailure)

public:
    // A call while an insertion waits for its target: error 7003.
    static void refuseWhileBusy(bool busy, const char *operation);
    // AppActivate without a caption: error 5.
    static void requireCaption(const QString &caption);
    // Logs the failure as a warning and throws it.
    [[noreturn]] static void raise(int number, const QString &what, const QString &source);
};
