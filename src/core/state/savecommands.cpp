// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/savecommands.h"

#include "core/state/changetracker.h"
#include "core/state/saver.h"

// A save that failed keeps its counter: the changes are still unsaved, so the
// save commands stay available and leaving the program still asks. A text
// save that succeeded leaves unsaved only what was typed while it ran.

SaveCommands::SaveCommands(ChangeTracker &tracker, Saver &saver)
    : m_tracker(tracker)
    , m_saver(saver)
{
}

void SaveCommands::saveSettings()
{
    m_tracker.disableSettingsSave();
    if (m_saver.saveSettings())
        m_tracker.setSettingsChanged(0);
    m_tracker.updateSaveReminder();
}

void SaveCommands::saveText()
{
    m_tracker.disableTextSave();
    if (m_saver.saveTextFiles())
        m_tracker.textSaved();
    m_tracker.updateSaveReminder();
}

void SaveCommands::saveTextFromToolbar()
{
    const bool saved = m_saver.saveTextFiles();
    m_tracker.disableTextSave();
    if (saved)
        m_tracker.textSaved();
    m_tracker.updateSaveReminder();
}

void SaveCommands::saveBoth()
{
    if (m_saver.saveSettings())
        m_tracker.setSettingsChanged(0);
    if (m_saver.saveTextFiles())
        m_tracker.textSaved();
    m_tracker.disableAllSave();
    m_tracker.updateSaveReminder();
}
