#include "platform/terminator.h"

#include <cstdio>
#include <cstdlib>

void ProcessTerminator::terminateNow()
{
    for (auto &release : m_releases)
        release();
    std::fflush(nullptr);
    std::_Exit(0);
}
