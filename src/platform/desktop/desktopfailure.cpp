// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktopfailure.h"

#include "platform/desktop/desktop.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

void DesktopFailure::refuseWhileBusy(bool busy, const char *operation)
{
    if (busy) {
        throw RuntimeError(DesktopError::Busy,
                           DesktopFailure::tr("An insertion is still waiting for its target program; %1 must wait "
                                              "until it has finished.")
                               .arg(QLatin1String(operation)),
                           QLatin1String(operation));
    }
}

void DesktopFailure::requireCaption(const QString &caption)
{
    if (caption.isEmpty())
        throw RuntimeError(ErrorNumber::InvalidCall, DesktopFailure::tr("No window caption was given to activate."),
                           QStringLiteral("AppActivate"));
}

void DesktopFailure::raise(int number, const QString &what, const QString &source)
{
    qCWarning(lcDesktop, "%s", qPrintable(what));
    throw RuntimeError(number, what, source);
}
