// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/saver.h"

#include <QStringList>

// Records the saves asked for; each succeeds unless told to fail.
class FakeSaver : public Saver
{
public:
    bool saveSettings() override
    {
        calls << QStringLiteral("settings");
        return settingsSucceed;
    }
    bool saveTextFiles() override
    {
        calls << QStringLiteral("text");
        return textSucceeds;
    }
    void discardUnsavedText() override { ++discards; }

    QStringList calls;
    bool settingsSucceed = true;
    bool textSucceeds = true;
    int discards = 0;
};
