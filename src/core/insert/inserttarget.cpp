// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/inserttarget.h"

#include "core/settings/settingstable.h"
#include "core/settings/settingsvalues.h"
#include "platform/desktop/captionmatcher.h"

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

QString InsertTarget::pasteKeysFor(const QString &windowCaption) const
{
    const Program *best = nullptr;
    int bestRank = 0;
    for (const Program &program : programs) {
        const int found = CaptionMatcher::rank(windowCaption, program.caption);
        if (found > bestRank) {
            best = &program;
            bestRank = found;
        }
    }
    return best && !best->pasteKeys.isEmpty() ? best->pasteKeys : PasteKeys::defaultKeys;
}
