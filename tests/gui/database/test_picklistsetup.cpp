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
    m_page->txtfun[0]->setText(QStringLiteral("Language"));
    m_page->txtfun[1]->setText(QStringLiteral("Topic"));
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
    QLineEdit *box = m_page->txtlist[list - 1][entry - 1];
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
    QVERIFY(!m_page->txtlist[0][0]->isVisible());
    QVERIFY(!m_page->cmdsavclose->isVisible());
    QTest::mouseClick(m_page->Command3, Qt::LeftButton);
    QVERIFY(m_setup->isSetupOpen());
    QVERIFY(!m_page->RichTextBox8->isVisible());
    QVERIFY(!m_page->Command3->isVisible());
    QVERIFY(!m_page->cmdindentdb->isEnabled());
    QVERIFY(!m_page->cmdfontdb->isEnabled());
    QVERIFY(m_page->cmdsavclose->isVisible());
    QCOMPARE(m_page->Label16->text(), QStringLiteral("Language"));
    QCOMPARE(m_page->Label17->text(), QStringLiteral("Topic"));
    for (auto &list : m_page->txtlist)
        for (QLineEdit *box : list)
            QVERIFY(box->isVisible());
    QCOMPARE(m_page->txtlist[0][0]->text(), QStringLiteral("Visual Basic"));
    QCOMPARE(m_page->txtlist[0][9]->text(), QStringLiteral("SQL"));
    QCOMPARE(m_page->txtlist[1][14]->text(), QStringLiteral("Files"));
    // The first box has the focus with its text selected; Enter walks on.
    QTRY_COMPARE(m_page->txtlist[0][0]->selectedText(), QStringLiteral("Visual Basic"));
    QTest::keyClick(m_page->txtlist[0][0], Qt::Key_Return);
    QTRY_VERIFY(m_page->txtlist[0][1]->hasFocus());
    QCOMPARE(m_page->txtlist[0][0]->text(), QStringLiteral("Visual Basic"));
    QTest::mouseClick(m_page->txtlist[0][9], Qt::LeftButton);
    QTRY_COMPARE(m_page->txtlist[0][9]->selectedText(), QStringLiteral("SQL"));

    QTest::mouseClick(m_page->cmdsavclose, Qt::LeftButton);
    QVERIFY(!m_setup->isSetupOpen());
    QVERIFY(m_page->RichTextBox8->isVisible());
    QVERIFY(m_page->Command3->isVisible());
    QVERIFY(m_page->cmdindentdb->isEnabled());
    QVERIFY(m_page->cmdfontdb->isEnabled());
    QVERIFY(!m_page->cmdsavclose->isVisible());
    QVERIFY(!m_page->Label16->isVisible());
    QVERIFY(!m_page->txtlist[0][0]->isVisible());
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
    QCOMPARE(m_page->txtlist[1][2]->text(), QStringLiteral("Strings"));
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
    m_page->txtlist[0][4]->setText(QStringLiteral("filled"));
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
