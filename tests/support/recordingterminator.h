// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/terminator.h"

// Records "terminate at once". The program returns right after asking, so a
// test sees what ran before and checks that nothing ran after.
class RecordingTerminator : public Terminator
{
public:
    void terminateNow() override { ++m_count; }
    int count() const { return m_count; }
    bool terminated() const { return m_count > 0; }

private:
    int m_count = 0;
};
