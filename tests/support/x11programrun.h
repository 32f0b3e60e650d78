// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/x11desktop.h"
#include "programrun.h"

// The whole program in the test's process, inserting through the real X11
// desktop services.
using X11ProgramRun = ProgramRunOn<X11Desktop>;
