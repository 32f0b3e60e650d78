// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

struct AppState;
class DatabasePage;
class Prompts;
class SettingsValues;

// The pick lists of the first two fields: 2 x 15 entries held as settings
// ("List11" .. "List115", "List21" .. "List215", section "Information"),
// edited in the page's set-up mode where the entry boxes take the code
// box's place. The combo boxes are filled from the lists only when the
// main window loads.
class PickListSetup : public QObject
{
    Q_OBJECT
public:
    static constexpr int listCount = 2;
    static constexpr int entryCount = 15;
    static QString reminderText() { return tr("Remember to save any changes."); }

    PickListSetup(DatabasePage *page, SettingsValues &settings, const AppState &state, Prompts &prompts,
                  QObject *parent = nullptr);

    // "List" + list + entry, the entry without a leading zero: List110 is
    // list 1, entry 10.
    static QString settingKey(int list, int entry);

    // showtextboxs: the entry boxes appear, each with its entry's value.
    void showTextBoxes();
    // HideTextBoxes
    void hideTextBoxes();

    // "Setup CB" and "Close CB Setup".
    void openSetup();
    void closeSetup();
    bool isSetupOpen() const { return m_open; }

    // Set by an edit of an entry box, cleared when the settings are saved.
    bool pickListsChanged() const { return m_changed; }
    void clearPickListsChanged() { m_changed = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void entryEdited(int list, int entry, const QString &text);

    DatabasePage *m_page;
    SettingsValues &m_settings;
    const AppState &m_state;
    Prompts &m_prompts;
    bool m_changed = false;
    bool m_open = false;
};
