// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/inserttarget.h"

#include "core/settings/settingstable.h"
#include "core/settings/settingsvalues.h"

void InsertTarget::loadFrom(const SettingsValues &settings)
{
    otherName = settings.value(QStringLiteral("OtherProgName"));
    otherCaption = settings.value(QStringLiteral("OtherProgWin"));
    otherKeys = settings.value(QStringLiteral("OtherProgKeys"));
    loadProgramsFrom(settings);
}

void InsertTarget::loadProgramsFrom(const SettingsValues &settings)
{
    programs.clear();
    for (int i = 1; i <= 6; ++i) {
        programs.append({settings.value(QStringLiteral("OtherText") + SettingsTable::numberWord(i)),
                         settings.value(QStringLiteral("OtherKeys") + SettingsTable::numberWord(i))});
    }
}
