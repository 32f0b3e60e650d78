// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/logging.h"

// The core layer's areas of the log (see platform/logging.h).
Q_DECLARE_LOGGING_CATEGORY(lcPages)  // kodalin.pages: page files and their recovery copies
Q_DECLARE_LOGGING_CATEGORY(lcInsert) // kodalin.insert: insertions into other programs, step by step
