// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminator.h"

#include <cstdio>
#include <cstdlib>

void ProcessTerminator::terminateNow()
{
    for (auto release = m_releases.rbegin(); release != m_releases.rend(); ++release)
        (*release)();
    std::fflush(nullptr);
    std::_Exit(0);
}
