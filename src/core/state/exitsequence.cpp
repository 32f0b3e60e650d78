// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/exitsequence.h"

#include "core/state/changetracker.h"
#include "core/state/saver.h"
#include "platform/prompts.h"
#include "platform/terminator.h"

ExitSequence::ExitSequence(ChangeTracker &tracker, Prompts &prompts, Terminator &terminator, Saver &saver)
    : m_tracker(tracker)
    , m_prompts(prompts)
    , m_terminator(terminator)
    , m_saver(saver)
{
}

ExitSequence::Decision ExitSequence::noExitSaveSettings()
{
    const auto answer = m_prompts.show({Prompts::Icon::Question, Prompts::Buttons::YesNoCancel, 2, programTitle,
                                        tr("Your settings have been changed.") + crlf + crlf
                                            + tr("Do you want to save the settings?")});
    switch (answer) {
    case Prompts::Answer::Yes:
        return m_saver.saveSettings() ? Decision::Saved : Decision::SaveFailed;
    case Prompts::Answer::No:
        return Decision::Discarded;
    default:
        return Decision::Cancelled;
    }
}

ExitSequence::Decision ExitSequence::noExitSaveText()
{
    const auto answer = m_prompts.show({Prompts::Icon::Question, Prompts::Buttons::YesNoCancel, 2, programTitle,
                                        tr("You have made changes to your text files.") + crlf + crlf
                                            + tr("Do you want to save the changes?")});
    switch (answer) {
    case Prompts::Answer::Yes:
        return m_saver.saveTextFiles() ? Decision::Saved : Decision::SaveFailed;
    case Prompts::Answer::No:
        m_saver.discardUnsavedText();
        return Decision::Discarded;
    default:
        return Decision::Cancelled;
    }
}

ExitSequence::Outcome ExitSequence::askAboutUnsaved(Mode mode)
{
    const bool textUnsaved = m_tracker.textChanged() >= 1;
    if (m_tracker.settingsChanged() >= 1) {
        switch (noExitSaveSettings()) {
        case Decision::Cancelled:
        case Decision::SaveFailed:
            return Outcome::KeepRunning;
        case Decision::Saved:
            if (mode == Mode::ExitCommand && !textUnsaved)
                return Outcome::KeepRunning;
            break;
        case Decision::Discarded:
            break;
        }
    }
    // Text typed while the settings question was open counts too.
    if (m_tracker.textChanged() >= 1) {
        switch (noExitSaveText()) {
        case Decision::Cancelled:
        case Decision::SaveFailed:
            return Outcome::KeepRunning;
        case Decision::Saved:
        case Decision::Discarded:
            break;
        }
    }
    if (mode != Mode::SessionEnd)
        m_terminator.terminateNow();
    return Outcome::Ended;
}

bool ExitSequence::exitCommand()
{
    if (m_tracker.settingsChanged() == 0 && m_tracker.textChanged() == 0)
        return true;
    askAboutUnsaved(Mode::ExitCommand);
    return false;
}

ExitSequence::Outcome ExitSequence::closeSequence()
{
    return askAboutUnsaved(Mode::Close);
}

bool ExitSequence::askBeforeSessionEnd()
{
    return askAboutUnsaved(Mode::SessionEnd) == Outcome::Ended;
}
