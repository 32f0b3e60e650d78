// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class ChangeTracker;
class Prompts;
class Saver;
class Terminator;

// Leaving the program: the questions about unsaved settings and text and the
// end of the process. Every unsaved group is asked about in turn; Cancel at
// any question, or a save that fails, keeps the program running with all
// unsaved work as it was.
class ExitSequence
{
    Q_DECLARE_TR_FUNCTIONS(ExitSequence)

public:
    enum class Outcome { KeepRunning, Ended };
    // What the user chose at one question.
    enum class Decision { Saved, Discarded, Cancelled, SaveFailed };

    ExitSequence(ChangeTracker &tracker, Prompts &prompts, Terminator &terminator, Saver &saver);

    // Yes saves the settings; No leaves them unsaved; Cancel stops leaving.
    Decision noExitSaveSettings();
    // Yes saves the text; No drops the unsaved text; Cancel stops leaving.
    Decision noExitSaveText();

    // "E&xit" on the Button Bar. Returns true when nothing is unsaved and the
    // bar is to be closed (which runs closeSequence); otherwise asks, and the
    // answers decide whether the program ends. Saving the settings when
    // nothing else is unsaved keeps the program running.
    bool exitCommand();
    // The bar is closing: ends the program, after asking about what is
    // unsaved. Returns KeepRunning when the user cancelled or a save failed;
    // the bar then stays.
    Outcome closeSequence();
    // The desktop session is ending and the user may be asked: the same
    // questions, but the process is left for the session to end. Returns
    // false when the user wants the session's end cancelled.
    bool askBeforeSessionEnd();

private:
    enum class Mode { ExitCommand, Close, SessionEnd };
    Outcome askAboutUnsaved(Mode mode);

    ChangeTracker &m_tracker;
    Prompts &m_prompts;
    Terminator &m_terminator;
    Saver &m_saver;
};
