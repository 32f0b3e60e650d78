// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/changetracker.h"

#include "core/state/appstate.h"

#include <algorithm>
#include <limits>

namespace {
// The counters only tell "nothing" from "something": stop at the top
// instead of wrapping round to "nothing".
qint16 increment(qint16 count)
{
    return count < std::numeric_limits<qint16>::max() ? qint16(count + 1) : count;
}

qint16 clampCount(int count)
{
    return qint16(qBound(0, count, int(std::numeric_limits<qint16>::max())));
}
}

ChangeTracker::ChangeTracker(const AppState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
}

void ChangeTracker::countSettingsChange()
{
    m_settingsChanged = increment(m_settingsChanged);
    updateSaveReminder();
}

void ChangeTracker::noteSettingsEdit()
{
    if (m_state.loading)
        return;
    countSettingsChange();
}

void ChangeTracker::noteTextEdit(int page)
{
    if (m_state.loading)
        return;
    m_textChanged = increment(m_textChanged);
    setPageModified(page, true);
    ++m_pageEditSerial[std::size_t(page - 1)];
    updateSaveReminder();
    Q_EMIT pageEdited(page);
}

// Whoever sets a counter, the reminder follows it at once: a save that
// wrote the settings (the exit question's too) clears "Need to save" itself.
void ChangeTracker::setSettingsChanged(int count)
{
    const qint16 before = m_settingsChanged;
    m_settingsChanged = clampCount(count);
    if (m_settingsChanged != before)
        updateSaveReminder();
}

void ChangeTracker::setTextChanged(int count)
{
    const qint16 before = m_textChanged;
    m_textChanged = clampCount(count);
    if (m_textChanged != before)
        updateSaveReminder();
}

void ChangeTracker::resetCounters()
{
    setSettingsChanged(0);
    setTextChanged(0);
}

bool ChangeTracker::pageModified(int page) const
{
    Q_ASSERT(page >= 1 && page <= pageCount);
    return m_pageModified[std::size_t(page - 1)];
}

void ChangeTracker::setPageModified(int page, bool modified)
{
    Q_ASSERT(page >= 1 && page <= pageCount);
    m_pageModified[std::size_t(page - 1)] = modified;
}

void ChangeTracker::clearPageModified()
{
    m_pageModified.fill(false);
}

bool ChangeTracker::anyPageModified() const
{
    return std::find(m_pageModified.begin(), m_pageModified.end(), true) != m_pageModified.end();
}

quint64 ChangeTracker::pageEditSerial(int page) const
{
    Q_ASSERT(page >= 1 && page <= pageCount);
    return m_pageEditSerial[std::size_t(page - 1)];
}

void ChangeTracker::textSaved()
{
    setTextChanged(anyPageModified() ? 1 : 0);
}

void ChangeTracker::updateSaveReminder()
{
    if (m_state.loading)
        return;
    const int state = (m_settingsChanged >= 1 ? 1 : 0) + (m_textChanged >= 1 ? 2 : 0);
    const QString reminder = tr("Save Reminder");
    switch (state) {
    case 0:
        disableAllSave();
        setPanel(QStringLiteral("Kodalin"), m_state.versionText);
        break;
    case 1:
        // Only the own group is enabled; the others keep their state.
        enableSettingsSave();
        setPanel(tr("Need to save: Settings"), reminder);
        break;
    case 2:
        enableTextSave();
        setPanel(tr("Need to save: Text"), reminder);
        break;
    default:
        enableAllSave();
        setPanel(tr("Need to save: Settings and Text"), reminder);
        break;
    }
}

void ChangeTracker::showNothingUnsaved()
{
    setPanel(QStringLiteral("Kodalin"), m_state.versionText);
}

void ChangeTracker::disableAllSave()
{
    setEnabled(Group::Settings, false);
    setEnabled(Group::Text, false);
    setEnabled(Group::Both, false);
}

void ChangeTracker::disableTextSave()
{
    setEnabled(Group::Text, false);
    setEnabled(Group::Both, false);
}

void ChangeTracker::disableSettingsSave()
{
    setEnabled(Group::Settings, false);
    setEnabled(Group::Both, false);
}

void ChangeTracker::enableAllSave()
{
    if (m_state.loading)
        return;
    setEnabled(Group::Settings, true);
    setEnabled(Group::Text, true);
    setEnabled(Group::Both, true);
}

void ChangeTracker::enableSettingsSave()
{
    if (m_state.loading)
        return;
    setEnabled(Group::Settings, true);
}

void ChangeTracker::enableTextSave()
{
    if (m_state.loading)
        return;
    setEnabled(Group::Text, true);
}

bool ChangeTracker::isEnabled(Group group) const
{
    return m_enabled[std::size_t(group)];
}

void ChangeTracker::setEnabled(Group group, bool enabled)
{
    if (m_enabled[std::size_t(group)] == enabled)
        return;
    m_enabled[std::size_t(group)] = enabled;
    Q_EMIT saveStateChanged();
}

void ChangeTracker::setPanel(const QString &text, const QString &toolTip)
{
    if (m_panelText == text && m_panelToolTip == toolTip)
        return;
    m_panelText = text;
    m_panelToolTip = toolTip;
    Q_EMIT saveStateChanged();
}
