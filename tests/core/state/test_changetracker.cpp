// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/appstate.h"
#include "core/state/changetracker.h"
#include "core/state/savecommands.h"
#include "fakesaver.h"

#include <QSignalSpy>
#include <QTest>

using Group = ChangeTracker::Group;

class TestChangeTracker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reminderStates_data();
    void reminderStates();
    void laterChangesNeverDisableOtherGroups();
    void loadingSuppressesEditsButNotClicks();
    void counterStaysUnsavedAtItsTop();
    void saveCommands_data();
    void saveCommands();
    void failedSaveKeepsChangesUnsaved();
};

void TestChangeTracker::reminderStates_data()
{
    QTest::addColumn<int>("settings");
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QList<bool>>("enabled"); // settings, text, both
    QTest::newRow("nothing") << 0 << 0 << "Kodalin" << AppState::versionTextValue() << QList<bool>{false, false, false};
    QTest::newRow("settings") << 3 << 0 << "Need to save: Settings" << "Save Reminder" << QList<bool>{true, false, false};
    QTest::newRow("text") << 0 << 1 << "Need to save: Text" << "Save Reminder" << QList<bool>{false, true, false};
    QTest::newRow("both") << 1 << 7 << "Need to save: Settings and Text" << "Save Reminder" << QList<bool>{true, true, true};
}

void TestChangeTracker::reminderStates()
{
    QFETCH(int, settings);
    QFETCH(int, text);
    QFETCH(QString, panel);
    QFETCH(QString, toolTip);
    QFETCH(QList<bool>, enabled);
    AppState state;
    ChangeTracker tracker(state);
    tracker.setSettingsChanged(settings);
    tracker.setTextChanged(text);
    tracker.updateSaveReminder();
    QCOMPARE(tracker.panelText(), panel);
    QCOMPARE(tracker.panelToolTip(), toolTip);
    QCOMPARE((QList<bool>{tracker.isEnabled(Group::Settings), tracker.isEnabled(Group::Text), tracker.isEnabled(Group::Both)}),
             enabled);
}

void TestChangeTracker::laterChangesNeverDisableOtherGroups()
{
    AppState state;
    ChangeTracker tracker(state);
    tracker.noteTextEdit(3);
    QVERIFY(tracker.isEnabled(Group::Text));
    QVERIFY(!tracker.isEnabled(Group::Settings));
    QVERIFY(tracker.pageModified(3));
    QVERIFY(!tracker.pageModified(2));
    QCOMPARE(tracker.panelText(), QStringLiteral("Need to save: Text"));

    tracker.countSettingsChange(); // a page caption box left
    QVERIFY(tracker.isEnabled(Group::Text));
    QVERIFY(tracker.isEnabled(Group::Settings));
    QVERIFY(tracker.isEnabled(Group::Both));
    QCOMPARE(tracker.panelText(), QStringLiteral("Need to save: Settings and Text"));
}

void TestChangeTracker::loadingSuppressesEditsButNotClicks()
{
    AppState state;
    state.loading = true;
    ChangeTracker tracker(state);
    QSignalSpy spy(&tracker, &ChangeTracker::saveStateChanged);
    tracker.noteTextEdit(1);
    tracker.noteSettingsEdit();
    QCOMPARE(tracker.textChanged(), 0);
    QCOMPARE(tracker.settingsChanged(), 0);
    QVERIFY(!tracker.pageModified(1));

    tracker.countSettingsChange(); // an option click while loading
    QCOMPARE(tracker.settingsChanged(), 1);
    QVERIFY(!tracker.isEnabled(Group::Settings));
    QCOMPARE(spy.count(), 0);

    state.loading = false;
    tracker.noteSettingsEdit();
    QCOMPARE(tracker.settingsChanged(), 2);
    QVERIFY(tracker.isEnabled(Group::Settings));
}

void TestChangeTracker::counterStaysUnsavedAtItsTop()
{
    AppState state;
    ChangeTracker tracker(state);
    tracker.setTextChanged(32766);
    tracker.noteTextEdit(1);
    tracker.noteTextEdit(1);
    tracker.noteTextEdit(1);
    QCOMPARE(tracker.textChanged(), 32767);
    QCOMPARE(tracker.panelText(), QStringLiteral("Need to save: Text"));
}

void TestChangeTracker::saveCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("settings");
    QTest::addColumn<int>("text");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("panel");
    QTest::newRow("settings, both unsaved") << "settings" << 1 << 1 << QStringList{"settings"} << "Need to save: Text";
    QTest::newRow("text, both unsaved") << "text" << 1 << 1 << QStringList{"text"} << "Need to save: Settings";
    QTest::newRow("toolbar text") << "toolbar text" << 0 << 2 << QStringList{"text"} << "Kodalin";
    QTest::newRow("both, only text unsaved") << "both" << 0 << 1 << QStringList{"settings", "text"} << "Kodalin";
}

void TestChangeTracker::saveCommands()
{
    QFETCH(QString, command);
    QFETCH(int, settings);
    QFETCH(int, text);
    QFETCH(QStringList, calls);
    QFETCH(QString, panel);
    AppState state;
    ChangeTracker tracker(state);
    FakeSaver saver;
    SaveCommands commands(tracker, saver);
    tracker.setSettingsChanged(settings);
    tracker.setTextChanged(text);
    tracker.updateSaveReminder();

    if (command == "settings")
        commands.saveSettings();
    else if (command == "text")
        commands.saveText();
    else if (command == "toolbar text")
        commands.saveTextFromToolbar();
    else
        commands.saveBoth();

    QCOMPARE(saver.calls, calls);
    QCOMPARE(tracker.panelText(), panel);
    // The enabled commands match what is left unsaved.
    QCOMPARE(tracker.isEnabled(Group::Settings), tracker.settingsChanged() > 0);
    QCOMPARE(tracker.isEnabled(Group::Text), tracker.textChanged() > 0);
    QCOMPARE(tracker.isEnabled(Group::Both), tracker.settingsChanged() > 0 && tracker.textChanged() > 0);
}

void TestChangeTracker::failedSaveKeepsChangesUnsaved()
{
    AppState state;
    ChangeTracker tracker(state);
    FakeSaver saver;
    saver.textSucceeds = false;
    SaveCommands commands(tracker, saver);
    tracker.noteTextEdit(2);
    tracker.countSettingsChange();

    commands.saveBoth();
    QCOMPARE(tracker.settingsChanged(), 0);
    QCOMPARE(tracker.textChanged(), 1);
    QVERIFY(tracker.isEnabled(Group::Text));
    QCOMPARE(tracker.panelText(), QStringLiteral("Need to save: Text"));
}

QTEST_GUILESS_MAIN(TestChangeTracker)
#include "test_changetracker.moc"
