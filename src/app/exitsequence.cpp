#include "app/exitsequence.h"

#include "app/changetracker.h"
#include "app/saver.h"
#include "platform/prompts.h"
#include "platform/terminator.h"

ExitSequence::ExitSequence(ChangeTracker &tracker, Prompts &prompts, Terminator &terminator, Saver &saver)
    : m_tracker(tracker)
    , m_prompts(prompts)
    , m_terminator(terminator)
    , m_saver(saver)
{
}

ExitSequence::Outcome ExitSequence::noExitSaveSettings()
{
    const auto answer = m_prompts.show({Prompts::Icon::Question, Prompts::Buttons::YesNoCancel, 2, programTitle,
                                        QStringLiteral("Your settings have been changed.") + crlf + crlf
                                            + QStringLiteral("Do you want to save the settings?")});
    switch (answer) {
    case Prompts::Answer::Yes:
        if (!m_saver.saveSettings())
            m_saveFailed = true;
        return Outcome::KeepRunning;
    case Prompts::Answer::No:
        m_terminator.terminateNow();
        return Outcome::Ended;
    default:
        return Outcome::KeepRunning;
    }
}

ExitSequence::Outcome ExitSequence::noExitSaveText()
{
    const auto answer = m_prompts.show({Prompts::Icon::Question, Prompts::Buttons::YesNoCancel, 2, programTitle,
                                        QStringLiteral("You have made changes to your text files.") + crlf + crlf
                                            + QStringLiteral("Do you want to save the changes?")});
    if (answer == Prompts::Answer::Yes && !m_saver.saveTextFiles()) {
        m_saveFailed = true;
        return Outcome::KeepRunning;
    }
    m_terminator.terminateNow();
    return Outcome::Ended;
}

ExitSequence::Outcome ExitSequence::askAboutUnsaved()
{
    if (m_tracker.settingsChanged() >= 1 && noExitSaveSettings() == Outcome::Ended)
        return Outcome::Ended;
    if (m_tracker.textChanged() >= 1)
        return noExitSaveText();
    return Outcome::KeepRunning;
}

bool ExitSequence::exitCommand()
{
    if (m_tracker.settingsChanged() == 0 && m_tracker.textChanged() == 0)
        return true;
    m_saveFailed = false;
    askAboutUnsaved();
    return false;
}

ExitSequence::Outcome ExitSequence::closeSequence()
{
    m_saveFailed = false;
    if (m_tracker.settingsChanged() != 0 || m_tracker.textChanged() != 0) {
        if (askAboutUnsaved() == Outcome::Ended)
            return Outcome::Ended;
        if (m_saveFailed)
            return Outcome::KeepRunning;
    }
    m_terminator.terminateNow();
    return Outcome::Ended;
}
