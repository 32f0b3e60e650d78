// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcPages, "kodalin.pages", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInsert, "kodalin.insert", QtInfoMsg)
