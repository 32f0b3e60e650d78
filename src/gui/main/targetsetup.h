// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class ChangeTracker;
class SetupPage;
class SettingsValues;
struct InsertTarget;

// The "Auto Insert Options" frame and its set-up box: choosing Visual Basic
// or another program, the list of six other programs and the destination.
class TargetSetup : public QObject
{
    Q_OBJECT
public:
    TargetSetup(SetupPage *page, InsertTarget &target, SettingsValues &settings, ChangeTracker &tracker,
                std::function<bool()> saveSettings, QObject *parent = nullptr);

    void chooseVisualBasic();
    void chooseOtherProgram();
    void chooseLastActive();
    // Enables Update when the name box differs from the shown destination.
    void applyUpdateRule();
    void update();
    void saveAndUpdate();

Q_SIGNALS:
    void destinationChanged(const QString &name);

private:
    void refillCombos();
    void leaveLastActive();

    SetupPage *m_page;
    InsertTarget &m_target;
    SettingsValues &m_settings;
    ChangeTracker &m_tracker;
    std::function<bool()> m_saveSettings;
};
