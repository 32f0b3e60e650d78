// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <array>

struct AppState;

// Counts unsaved changes of settings and page text, keeps the enabled state
// of the three save command groups in line with them and holds the reminder
// shown in the main window's status bar. Windows follow saveStateChanged().
class ChangeTracker : public QObject
{
    Q_OBJECT
public:
    enum class Group { Settings, Text, Both };
    static constexpr int pageCount = 6;

    explicit ChangeTracker(const AppState &state, QObject *parent = nullptr);

    // A click or a focus loss that changes a setting: counted always.
    void countSettingsChange();
    // An edit of a settings text box: not counted while the program itself
    // fills the boxes at start-up.
    void noteSettingsEdit();
    // An edit of page 1..6: counted and the page flagged, except at start-up.
    void noteTextEdit(int page);

    int settingsChanged() const { return m_settingsChanged; }
    int textChanged() const { return m_textChanged; }
    // A counter that changes brings the reminder in line (not at start-up).
    void setSettingsChanged(int count);
    void setTextChanged(int count);
    void resetCounters();

    bool pageModified(int page) const;
    void setPageModified(int page, bool modified);
    void clearPageModified();
    bool anyPageModified() const;
    // Grows with every counted edit of the page: a save compares it before
    // and after, so an edit made while saving is not taken as saved.
    quint64 pageEditSerial(int page) const;
    // After a successful text save: the counter says whether any page is
    // still unsaved (edited while the save was under way).
    void textSaved();

    void updateSaveReminder();
    // Shows the nothing-unsaved reminder whatever the state of start-up.
    void showNothingUnsaved();

    void disableAllSave();
    void disableTextSave();
    void disableSettingsSave();
    void enableAllSave();
    void enableSettingsSave();
    void enableTextSave();

    bool isEnabled(Group group) const;
    QString panelText() const { return m_panelText; }
    QString panelToolTip() const { return m_panelToolTip; }

Q_SIGNALS:
    void saveStateChanged();
    // A counted edit of page 1..6.
    void pageEdited(int page);

private:
    void setEnabled(Group group, bool enabled);
    void setPanel(const QString &text, const QString &toolTip);

    const AppState &m_state;
    qint16 m_settingsChanged = 0;
    qint16 m_textChanged = 0;
    std::array<bool, pageCount> m_pageModified{};
    std::array<quint64, pageCount> m_pageEditSerial{};
    std::array<bool, 3> m_enabled{};
    QString m_panelText;
    QString m_panelToolTip;
};
