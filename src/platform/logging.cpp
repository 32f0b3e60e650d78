// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logging.h"

Q_LOGGING_CATEGORY(lcDesktop, "kodalin.desktop", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDatabase, "kodalin.database", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRtf, "kodalin.rtf", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "kodalin.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "kodalin.app", QtInfoMsg)
