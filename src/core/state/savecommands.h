// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ChangeTracker;
class Saver;

// The three save commands (settings, text, both) shared by the main window's
// menu and toolbar and the Button Bar's menu.
class SaveCommands
{
public:
    SaveCommands(ChangeTracker &tracker, Saver &saver);

    void saveSettings();
    void saveText();
    // The toolbar's text button saves first and disables afterwards.
    void saveTextFromToolbar();
    void saveBoth();

private:
    ChangeTracker &m_tracker;
    Saver &m_saver;
};
