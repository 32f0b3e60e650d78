// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/eventlines.h"

#include "core/insert/linebreak.h"
#include "platform/runtimeerror.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace EventLines {

qint32 advance(qint32 counter)
{
    if (counter == std::numeric_limits<qint32>::max())
        throw RuntimeError(ErrorNumber::Overflow, QCoreApplication::translate("RuntimeError", "Overflow"));
    return counter + 1;
}

QString pageOne(const QString &eventText, qint32 counter, const QString &pageText)
{
    return eventText + QString::number(counter) + insertLineBreak + pageText + insertLineBreak;
}

QString pageTwo(const QString &lineOne, const QString &lineTwo, const QString &lineAuto, qint32 counter,
                const QString &trailer, const QString &pageText)
{
    return lineOne + insertLineBreak + lineTwo + insertLineBreak + lineAuto + QString::number(counter) + trailer
           + insertLineBreak + pageText + insertLineBreak;
}

qint32 counterForStart(const QString &start)
{
    bool ok = false;
    const double value = start.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw RuntimeError(ErrorNumber::TypeMismatch, QCoreApplication::translate("RuntimeError", "Type mismatch"));
    const double counter = std::nearbyint(value - 1.0);
    if (counter < double(std::numeric_limits<qint32>::min()) || counter > double(std::numeric_limits<qint32>::max()))
        throw RuntimeError(ErrorNumber::Overflow, QCoreApplication::translate("RuntimeError", "Overflow"));
    return qint32(counter);
}

} // namespace EventLines
