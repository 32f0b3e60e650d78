// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompts.h"

#include <QHash>
#include <QList>

#include <deque>
#include <functional>

// Records every message box and answers from a queue. A box with no queued
// answer fails the running test (and answers Cancel, or OK for OK-only boxes).
class ScriptedPrompts : public Prompts
{
public:
    Answer show(const Message &message) override;
    // Recorded and answered as show() does; the check box as set below.
    Reply ask(const Message &message) override
    {
        return {show(message), m_tickCheckBoxes && !message.checkBox.isEmpty()};
    }

    void answer(Answer next) { m_answers.push_back(next); }
    // Lets OK-only boxes through without a queued answer.
    void setAutoAcknowledge(bool on) { m_autoAcknowledge = on; }
    // Answers every box with this title so, without using the queue; such
    // boxes are kept apart from shown().
    void answerAlways(const QString &title, Answer standing) { m_standing.insert(title, standing); }
    const QList<Message> &standingShown() const { return m_standingShown; }
    // Runs `meanwhile` whenever a box with this title is shown, before it is
    // answered: what the user does while the box is open.
    void whileShown(const QString &title, std::function<void()> meanwhile)
    {
        m_meanwhile.insert(title, std::move(meanwhile));
    }
    // Ticks the check box of every box that has one.
    void tickCheckBoxes(bool on) { m_tickCheckBoxes = on; }

    const QList<Message> &shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }
    bool allAnswersUsed() const { return m_answers.empty(); }

private:
    QList<Message> m_shown;
    std::deque<Answer> m_answers;
    bool m_autoAcknowledge = false;
    bool m_tickCheckBoxes = false;
    QHash<QString, Answer> m_standing;
    QList<Message> m_standingShown;
    QHash<QString, std::function<void()>> m_meanwhile;
};
