// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"
#include "core/state/appstate.h"
#include "gui/database/picklistsetup.h"
#include "scriptedprompts.h"
#include "core/settings/settingsvalues.h"
#include "gui/database/databasepage.h"
#include "gui/main/pagetextedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The set-up mode of the two pick lists on the DataBase page.
class TestPickListSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void settingKeys_data();
    void settingKeys();
    void openAndClose();
    void reminderOnlyAfterAnUnsavedEdit();
    void programFillsAreNoEdits();

private:
    void edit(int list, int entry, const QString &text);
    QLineEdit *entryBox(int list, int entry) const
    {
        return control<QLineEdit>(m_page.get(), QStringLiteral("txtlist%1%2").arg(list).arg(entry));
    }

    AppState m_state;
    SettingsValues m_settings;
    ScriptedPrompts m_prompts;
    std::unique_ptr<DatabasePage> m_page;
    std::unique_ptr<PickListSetup> m_setup;
};

void TestPickListSetup::init()
{
    m_state = AppState();
    m_settings = SettingsValues();
    m_prompts = ScriptedPrompts();
    m_settings.setValue(QStringLiteral("List11"), QStringLiteral("Visual Basic"));
    m_settings.setValue(QStringLiteral("List110"), QStringLiteral("SQL"));
    m_settings.setValue(QStringLiteral("List215"), QStringLiteral("Files"));
    m_page = std::make_unique<DatabasePage>();
    control<QLineEdit>(m_page.get(), "txtfun1")->setText(QStringLiteral("Language"));
    control<QLineEdit>(m_page.get(), "txtfun2")->setText(QStringLiteral("Topic"));
    m_setup = std::make_unique<PickListSetup>(m_page.get(), m_settings, m_state, m_prompts);
    m_page->resize(800, 600);
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
}

void TestPickListSetup::cleanup()
{
    m_setup.reset();
    m_page.reset();
}

void TestPickListSetup::edit(int list, int entry, const QString &text)
{
    QLineEdit *box = entryBox(list, entry);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void TestPickListSetup::settingKeys_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("key");
    QTest::newRow("1/1") << 1 << 1 << "List11";
    QTest::newRow("1/10, not 11/0") << 1 << 10 << "List110";
    QTest::newRow("2/15") << 2 << 15 << "List215";
}

void TestPickListSetup::settingKeys()
{
    QFETCH(int, list);
    QFETCH(int, entry);
    QFETCH(QString, key);
    QCOMPARE(PickListSetup::settingKey(list, entry), key);
}

void TestPickListSetup::openAndClose()
{
    QVERIFY(!entryBox(1, 1)->isVisible());
    QVERIFY(!control<QPushButton>(m_page.get(), "cmdsavclose")->isVisible());
    QTest::mouseClick(control<QPushButton>(m_page.get(), "Command3"), Qt::LeftButton);
    QVERIFY(m_setup->isSetupOpen());
    QVERIFY(!control<PageTextEdit>(m_page.get(), "RichTextBox8")->isVisible());
    QVERIFY(!control<QPushButton>(m_page.get(), "Command3")->isVisible());
    QVERIFY(!control<QPushButton>(m_page.get(), "cmdindentdb")->isEnabled());
    QVERIFY(!control<QPushButton>(m_page.get(), "cmdfontdb")->isEnabled());
    QVERIFY(control<QPushButton>(m_page.get(), "cmdsavclose")->isVisible());
    QCOMPARE(control<QLabel>(m_page.get(), "Label16")->text(), QStringLiteral("Language"));
    QCOMPARE(control<QLabel>(m_page.get(), "Label17")->text(), QStringLiteral("Topic"));
    for (int list = 1; list <= 2; ++list)
        for (int entry = 1; entry <= 15; ++entry)
            QVERIFY(entryBox(list, entry)->isVisible());
    QCOMPARE(entryBox(1, 1)->text(), QStringLiteral("Visual Basic"));
    QCOMPARE(entryBox(1, 10)->text(), QStringLiteral("SQL"));
    QCOMPARE(entryBox(2, 15)->text(), QStringLiteral("Files"));
    // The first box has the focus with its text selected; Enter walks on.
    QTRY_COMPARE(entryBox(1, 1)->selectedText(), QStringLiteral("Visual Basic"));
    QTest::keyClick(entryBox(1, 1), Qt::Key_Return);
    QTRY_VERIFY(entryBox(1, 2)->hasFocus());
    QCOMPARE(entryBox(1, 1)->text(), QStringLiteral("Visual Basic"));
    QTest::mouseClick(entryBox(1, 10), Qt::LeftButton);
    QTRY_COMPARE(entryBox(1, 10)->selectedText(), QStringLiteral("SQL"));

    QTest::mouseClick(control<QPushButton>(m_page.get(), "cmdsavclose"), Qt::LeftButton);
    QVERIFY(!m_setup->isSetupOpen());
    QVERIFY(control<PageTextEdit>(m_page.get(), "RichTextBox8")->isVisible());
    QVERIFY(control<QPushButton>(m_page.get(), "Command3")->isVisible());
    QVERIFY(control<QPushButton>(m_page.get(), "cmdindentdb")->isEnabled());
    QVERIFY(control<QPushButton>(m_page.get(), "cmdfontdb")->isEnabled());
    QVERIFY(!control<QPushButton>(m_page.get(), "cmdsavclose")->isVisible());
    QVERIFY(!control<QLabel>(m_page.get(), "Label16")->isVisible());
    QVERIFY(!entryBox(1, 1)->isVisible());
    QVERIFY(m_prompts.shown().isEmpty()); // nothing edited, no reminder
}

void TestPickListSetup::reminderOnlyAfterAnUnsavedEdit()
{
    m_setup->openSetup();
    edit(2, 3, QStringLiteral("Strings"));
    QCOMPARE(m_settings.value(QStringLiteral("List23")), QStringLiteral("Strings"));
    QVERIFY(m_setup->pickListsChanged());
    m_setup->closeSetup();
    QCOMPARE(m_prompts.shown().size(), 1);
    const Prompts::Message reminder = m_prompts.shown().at(0);
    QCOMPARE(reminder.text, QStringLiteral("Remember to save any changes."));
    QCOMPARE(reminder.title, QStringLiteral("Kodalin"));
    QCOMPARE(reminder.icon, Prompts::Icon::None);
    QCOMPARE(reminder.buttons, Prompts::Buttons::Ok);

    // Reopening shows the edited value, not the one from the start.
    m_setup->openSetup();
    QCOMPARE(entryBox(2, 3)->text(), QStringLiteral("Strings"));
    m_setup->closeSetup();
    QCOMPARE(m_prompts.shown().size(), 2);

    // Saved settings: no reminder until the next edit.
    m_setup->clearPickListsChanged();
    m_setup->openSetup();
    m_setup->closeSetup();
    QCOMPARE(m_prompts.shown().size(), 2);
    m_setup->openSetup();
    edit(1, 1, QStringLiteral("C++"));
    m_setup->closeSetup();
    QCOMPARE(m_prompts.shown().size(), 3);
}

void TestPickListSetup::programFillsAreNoEdits()
{
    // The main window filling the boxes at load, or start-up still running.
    entryBox(1, 5)->setText(QStringLiteral("filled"));
    m_state.loading = true;
    m_setup->openSetup();
    edit(1, 2, QStringLiteral("typed at start"));
    m_state.loading = false;
    QVERIFY(!m_setup->pickListsChanged());
    m_setup->closeSetup();
    QVERIFY(m_prompts.shown().isEmpty());
}

QTEST_MAIN(TestPickListSetup)
#include "test_picklistsetup.moc"
