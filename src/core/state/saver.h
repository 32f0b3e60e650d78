// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two whole saves of the program. Each reports its own failure to the
// user and returns false when nothing or not everything was saved.
class Saver
{
public:
    virtual ~Saver() = default;
    virtual bool saveSettings() = 0;
    virtual bool saveTextFiles() = 0;
    // The user chose not to keep the unsaved page edits (the exit question's
    // No): their recovery copies go too.
    virtual void discardUnsavedText() = 0;
};
