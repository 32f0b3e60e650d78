// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/utility.h"

void Utility::addToMsg(QString &message, const QString &line)
{
    if (message.isEmpty())
        message = line;
    else
        message += QChar(10) + line;
}
