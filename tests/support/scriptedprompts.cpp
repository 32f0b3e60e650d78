// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedprompts.h"

#include <QTest>

Prompts::Answer ScriptedPrompts::show(const Message &message)
{
    if (const auto meanwhile = m_meanwhile.value(message.title))
        meanwhile();
    if (m_standing.contains(message.title)) {
        m_standingShown.append(message);
        return m_standing.value(message.title);
    }
    m_shown.append(message);
    if (message.buttons == Buttons::Ok && (m_autoAcknowledge || m_answers.empty()))
        return Answer::Ok;
    if (m_answers.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: %1 / %2").arg(message.title, message.text)),
                     __FILE__, __LINE__);
        return Answer::Cancel;
    }
    const Answer next = m_answers.front();
    m_answers.pop_front();
    return next;
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const auto &m : m_shown)
        result.append(m.text);
    return result;
}
