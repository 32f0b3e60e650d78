#pragma once

class ChangeTracker;
class Prompts;
class Saver;
class Terminator;

// Leaving the program: the questions about unsaved settings and text and the
// end of the process.
class ExitSequence
{
public:
    enum class Outcome { KeepRunning, Ended };

    ExitSequence(ChangeTracker &tracker, Prompts &prompts, Terminator &terminator, Saver &saver);

    // Yes saves the settings and returns; No ends the program at once;
    // Cancel returns.
    Outcome noExitSaveSettings();
    // Yes saves the text and ends; No and Cancel end without saving. When
    // the save fails the program keeps running, so the text is not lost.
    Outcome noExitSaveText();

    // "E&xit" on the Button Bar. Returns true when nothing is unsaved and the
    // bar is to be closed (which runs closeSequence); otherwise asks and the
    // answers decide whether the program ends.
    bool exitCommand();
    // The bar is closing: ends the program, after asking about what is
    // unsaved. Keeps it running only when a save the user asked for failed.
    Outcome closeSequence();

private:
    Outcome askAboutUnsaved();

    ChangeTracker &m_tracker;
    Prompts &m_prompts;
    Terminator &m_terminator;
    Saver &m_saver;
    bool m_saveFailed = false;
};
