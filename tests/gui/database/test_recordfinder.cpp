// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"
#include "core/database/findcriteria.h"
#include "core/state/twips.h"
#include "databasepagefixture.h"
#include "exclusivelock.h"
#include "gui/database/recordfinder.h"
#include "gui/dialogs/busydialog.h"
#include "gui/dialogs/busytask.h"
#include "platform/database/databaseerrors.h"
#include "platform/database/integritycheck.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Find on the DataBase page over a small fixture:
//   1 apple, 2 banana, 3 Apple tart, 4 cherry, 5 apple pie, 6 date
// (Function1; Function2 holds "fruit" or "cake", the code "Sub n()"), and
// the long finds over a large one: 100 000 records, record 90 000 alone
// with "FindThisNeedle" in its code.
class TestRecordFinder : public QObject, private DatabasePageFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openAndClose_data();
    void openAndClose();
    void foundSet_data();
    void foundSet();
    void noMatch();
    void engineErrorsChangeNothing_data();
    void engineErrorsChangeNothing();
    void likeAfterTheOperatorLosesFocus();
    void newFind();
    void navigationAfterCloseReportsTheMissingOperator();
    void helpIcon();
    void longFindKeepsTheWindowAnswering();
    void cancelledFindLeavesTheRecord();

private:
    QString shown() const { return control<QComboBox>(m_page, "cmb1db")->currentText(); }
    void choose(int option, const QString &op, const QString &keyword);
    QRadioButton *findOption(int i) const
    {
        return control<QRadioButton>(m_page, QStringLiteral("optfind(%1)").arg(i));
    }
    QStringList texts() const { return m_prompts.texts(); }
    // Clicks Cancel in the window of the long work as soon as it is shown,
    // then lets go of the lock that kept the work waiting: the record on
    // screen is read again afterwards.
    void cancelWhenTheWindowShows(ExclusiveLock *lock);

    QTemporaryDir m_largeDir;
    QString m_largePath;
    QTimer m_canceller;
    ExclusiveLock *m_lock = nullptr;
    QString m_busyText;

    QString m_path;
    std::unique_ptr<QAction> m_findMenu, m_findButton;
    std::array<std::unique_ptr<QAction>, 4> m_nav;
    std::unique_ptr<RecordFinder> m_finder;
};

void TestRecordFinder::initTestCase()
{
    QVERIFY(m_largeDir.isValid());
    m_largePath = m_largeDir.filePath(QStringLiteral("large.mdb"));
    DatabaseFixture::createLargeSnippetFile(m_largePath, 100000, 90000);
    m_canceller.setInterval(0);
    connect(&m_canceller, &QTimer::timeout, this, [this] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<BusyDialog *>(widget);
            if (dialog && dialog->isVisible() && dialog->cancelButton()) {
                m_busyText = dialog->text();
                m_canceller.stop();
                QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
                if (m_lock)
                    m_lock->release();
                return;
            }
        }
    });
}

void TestRecordFinder::cancelWhenTheWindowShows(ExclusiveLock *lock)
{
    m_busyText.clear();
    m_lock = lock;
    m_canceller.start();
}

void TestRecordFinder::init()
{
    setUpPage();
    m_path = createDatabase(QStringLiteral("kodalin.mdb"), {{"apple", "fruit", "Sub 1()"},
                                                            {"banana", "fruit", "Sub 2()"},
                                                            {"Apple tart", "cake", "Sub 3()"},
                                                            {"cherry", "fruit", "Sub 4()"},
                                                            {"apple pie", "cake", "Sub 5()"},
                                                            {"date", "fruit", "Sub 6()"}});
    m_prompts.setAutoAcknowledge(true);
    control<QLineEdit>(m_page, "txtfun1")->setText(QStringLiteral("Name"));
    control<QLineEdit>(m_page, "txtfun2")->setText(QStringLiteral("Kind"));
    m_findMenu = std::make_unique<QAction>();
    m_findButton = std::make_unique<QAction>();
    RecordFinder::Controls controls{m_window.get(), m_findMenu.get(), m_findButton.get(), {}};
    for (std::size_t i = 0; i < 4; ++i) {
        m_nav[i] = std::make_unique<QAction>();
        controls.navigation[i] = m_nav[i].get();
    }
    m_finder = std::make_unique<RecordFinder>(m_page, m_db.get(), m_prompts, *m_errors, controls);
    m_finder->loadPanel();
    m_db->openDefaultDatabase();
}

void TestRecordFinder::cleanup()
{
    m_canceller.stop();
    m_lock = nullptr;
    BusyTask::setDialogDelayMs(1000);
    QVERIFY2(m_prompts.allAnswersUsed(), "a queued answer was not asked for");
    m_finder.reset();
    tearDownPage();
}

void TestRecordFinder::choose(int option, const QString &op, const QString &keyword)
{
    for (int i = 0; i < 3; ++i)
        findOption(i)->setChecked(i == option);
    control<QComboBox>(m_page, "cmboper")->setCurrentText(op);
    control<QLineEdit>(m_page, "txtfind")->setText(keyword);
}

void TestRecordFinder::openAndClose_data()
{
    QTest::addColumn<bool>("fromToolbar");
    QTest::addColumn<int>("heightTwips");
    QTest::newRow("menu") << false << 7990;
    QTest::newRow("toolbar") << true << 8100;
}

void TestRecordFinder::openAndClose()
{
    QFETCH(bool, fromToolbar);
    QFETCH(int, heightTwips);
    QCOMPARE(control<QRadioButton>(m_page, "optfind(0)")->text(), QStringLiteral("Name"));
    QCOMPARE(control<QRadioButton>(m_page, "optfind(1)")->text(), QStringLiteral("Kind"));
    QCOMPARE(control<QRadioButton>(m_page, "optfind(2)")->text(), QStringLiteral("Code"));
    QVERIFY(m_db->commandState().addEnabled);
    QSignalSpy flag(m_finder.get(), &RecordFinder::findOpenChanged);

    if (fromToolbar)
        QVERIFY(m_finder->runToolbarButton(QStringLiteral("Find")));
    else
        m_finder->openFromMenu();
    QVERIFY(m_finder->isOpen());
    QCOMPARE(flag.count(), 1);
    QCOMPARE(flag.at(0).at(0).toBool(), true);
    QCOMPARE(m_window->height(), Twips::toPixels(heightTwips));
    QVERIFY(!control<QWidget>(m_page, "Picturefind")->isHidden());
    QVERIFY(!m_findMenu->isEnabled());
    QVERIFY(!m_findButton->isEnabled());
    QVERIFY(control<QPushButton>(m_page, "cmdFindNow")->isEnabled());
    // No new records while finding.
    QVERIFY(!m_db->commandState().addEnabled);
    QCOMPARE(control<QComboBox>(m_page, "cmboper")->currentText(), QStringLiteral("="));
    QVERIFY(!control<QWidget>(m_page, "Blanker")->isHidden());
    QCOMPARE(control<QWidget>(m_page, "Blanker")->geometry(),
             QRect(Twips::toPixels(20), Twips::toPixels(3350), Twips::toPixels(4100), Twips::toPixels(500)));
    // The panel lies inside the page, at its bottom.
    QCOMPARE(control<QWidget>(m_page, "Picturefind")->geometry().bottom(), m_page->height() - 1);

    choose(1, QStringLiteral("="), QStringLiteral("cake"));
    control<QPushButton>(m_page, "cmdFindNow")->click();
    QCOMPARE(shown(), QStringLiteral("Apple tart"));
    QVERIFY(m_nav[2]->isEnabled());

    control<QPushButton>(m_page, "cmdCanFind")->click();
    QVERIFY(!m_finder->isOpen());
    QCOMPARE(flag.count(), 2);
    QCOMPARE(flag.at(1).at(0).toBool(), false);
    QVERIFY(control<QWidget>(m_page, "Picturefind")->isHidden());
    QVERIFY(control<QWidget>(m_page, "Blanker")->isHidden());
    QCOMPARE(m_window->height(), Twips::toPixels(6600));
    QVERIFY(m_findMenu->isEnabled());
    QVERIFY(m_findButton->isEnabled());
    QVERIFY(control<QPushButton>(m_page, "cmdFindNow")->isEnabled());
    QVERIFY(m_db->commandState().addEnabled);
    QVERIFY(control<QLineEdit>(m_page, "txtfind")->text().isEmpty());
    QVERIFY(control<QComboBox>(m_page, "cmboper")->currentText().isEmpty());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!findOption(i)->isChecked());
    // The found-set buttons keep their state.
    QVERIFY(m_nav[2]->isEnabled());
    QVERIFY(texts().isEmpty());
}

void TestRecordFinder::foundSet_data()
{
    // Steps after Find Now on Name LIKE 'apple*' (records 1, 3, 5): the
    // toolbar key, the record then shown and the message, if any.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("messages");
    const QString last = RecordFinder::lastOfFoundSet();
    QTest::newRow("forward past the end")
        << QStringList{"Next", "Next", "Next"} << QStringList{"Apple tart", "apple pie", "apple pie"}
        << QStringList{"", "", last};
    QTest::newRow("back past the start")
        << QStringList{"Last", "Pre", "Pre", "Pre"} << QStringList{"apple pie", "Apple tart", "apple", "apple"}
        << QStringList{"", "", "", RecordFinder::firstRecord()};
    QTest::newRow("first and last")
        << QStringList{"Next", "First", "Last", "Next"} << QStringList{"Apple tart", "apple", "apple pie", "apple pie"}
        << QStringList{"", "", "", last};
}

void TestRecordFinder::foundSet()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, records);
    QFETCH(QStringList, messages);
    m_finder->openFind(RecordFinder::menuHeight);
    m_finder->disableFindButtons();
    choose(0, QStringLiteral("LIKE"), QStringLiteral("apple*"));
    control<QPushButton>(m_page, "cmdFindNow")->click();
    QCOMPARE(shown(), QStringLiteral("apple"));
    QVERIFY(!control<QPushButton>(m_page, "cmdFindNow")->isEnabled());
    for (const auto &button : m_nav)
        QVERIFY(button->isEnabled());
    QVERIFY(texts().isEmpty());

    for (int i = 0; i < keys.size(); ++i) {
        m_prompts.clear();
        QVERIFY(m_finder->runToolbarButton(keys[i]));
        QCOMPARE(shown(), records[i]);
        QCOMPARE(texts(), messages[i].isEmpty() ? QStringList() : QStringList{messages[i]});
        if (!messages[i].isEmpty()) {
            QCOMPARE(m_prompts.shown().at(0).icon, Prompts::Icon::Information);
            QCOMPARE(m_prompts.shown().at(0).title, programTitle);
        }
    }
}

void TestRecordFinder::noMatch()
{
    m_finder->openFind(RecordFinder::toolbarHeight);
    m_finder->enableFindButtons();
    const QString before = shown();
    choose(2, QStringLiteral("LIKE"), QStringLiteral("*Function*"));
    control<QPushButton>(m_page, "cmdFindNow")->click();
    QCOMPARE(texts(), QStringList{RecordFinder::noRecordsFound()});
    QCOMPARE(shown(), before);
    QVERIFY(control<QPushButton>(m_page, "cmdFindNow")->isEnabled());
    for (const auto &button : m_nav)
        QVERIFY(!button->isEnabled());

    m_prompts.clear();
    QVERIFY(m_finder->runToolbarButton(QStringLiteral("First")));
    QCOMPARE(texts(), QStringList{RecordFinder::noRecordsFound()});
}

void TestRecordFinder::engineErrorsChangeNothing_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("ownMessages"); // shown before the engine's error
    QTest::newRow("quote in the keyword") << 0 << "=" << "it's" << QStringList();
    QTest::newRow("plus as operator") << 1 << "+" << "fruit" << QStringList();
    QTest::newRow("typed operator") << 0 << "=='" << "x" << QStringList();
    QTest::newRow("no option chosen") << -1 << "=" << "apple" << QStringList();
    QTest::newRow("no operator") << 0 << "" << "apple" << QStringList{FindCriteria::missingOperator()};
    QTest::newRow("no keyword") << 0 << "=" << "" << QStringList{FindCriteria::missingKeyword()};
}

void TestRecordFinder::engineErrorsChangeNothing()
{
    QFETCH(int, option);
    QFETCH(QString, op);
    QFETCH(QString, keyword);
    QFETCH(QStringList, ownMessages);
    const QByteArray bytes = DatabaseFixture::readAll(m_path);
    m_finder->openFind(RecordFinder::menuHeight);
    const QString before = shown();
    choose(option, op, keyword);
    control<QPushButton>(m_page, "cmdFindNow")->click();

    // The program's own messages, then the engine's error as its bare
    // description in a plain box.
    const QList<Prompts::Message> shownBoxes = m_prompts.shown();
    QCOMPARE(shownBoxes.size(), ownMessages.size() + 1);
    for (int i = 0; i < ownMessages.size(); ++i)
        QCOMPARE(shownBoxes[i].text, ownMessages[i]);
    const Prompts::Message error = shownBoxes.last();
    QCOMPARE(error.icon, Prompts::Icon::None);
    QCOMPARE(error.title, programTitle);
    QVERIFY2(!error.text.isEmpty() && !error.text.startsWith(QLatin1String("Error #")), qPrintable(error.text));
    QVERIFY(error.text != RecordFinder::noRecordsFound());

    QCOMPARE(shown(), before);
    QVERIFY(control<QPushButton>(m_page, "cmdFindNow")->isEnabled());
    // A later find works as ever.
    m_prompts.clear();
    choose(0, QStringLiteral("="), QStringLiteral("cherry"));
    control<QPushButton>(m_page, "cmdFindNow")->click();
    QCOMPARE(shown(), QStringLiteral("cherry"));
    QVERIFY(texts().isEmpty());
    m_db->closeDatabase();
    QCOMPARE(DatabaseFixture::readAll(m_path), bytes);
}

void TestRecordFinder::likeAfterTheOperatorLosesFocus()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_finder->openFind(RecordFinder::menuHeight);
    control<QLineEdit>(m_page, "txtfind")->setText(QStringLiteral("typed"));

    // Leaving with another operator keeps the keyword.
    control<QComboBox>(m_page, "cmboper")->setFocus();
    QTRY_VERIFY(control<QComboBox>(m_page, "cmboper")->hasFocus());
    control<QComboBox>(m_page, "cmboper")->setCurrentText(QStringLiteral(">="));
    control<QLineEdit>(m_page, "txtfind")->setFocus();
    QTRY_VERIFY(control<QLineEdit>(m_page, "txtfind")->hasFocus());
    QCOMPARE(control<QLineEdit>(m_page, "txtfind")->text(), QStringLiteral("typed"));

    // Choosing LIKE from the list and leaving overwrites it with "**".
    control<QComboBox>(m_page, "cmboper")->setFocus();
    QTRY_VERIFY(control<QComboBox>(m_page, "cmboper")->hasFocus());
    QComboBox *operators = control<QComboBox>(m_page, "cmboper");
    operators->setCurrentIndex(operators->findText(QStringLiteral("LIKE")));
    control<QLineEdit>(m_page, "txtfind")->setFocus();
    QTRY_VERIFY(control<QLineEdit>(m_page, "txtfind")->hasFocus());
    QCOMPARE(control<QLineEdit>(m_page, "txtfind")->text(), QStringLiteral("**"));

    // The keyword typed between the wildcards finds.
    control<QLineEdit>(m_page, "txtfind")->setText(QStringLiteral("*tar*"));
    control<QRadioButton>(m_page, "optfind(0)")->setChecked(true);
    control<QPushButton>(m_page, "cmdFindNow")->click();
    QCOMPARE(shown(), QStringLiteral("Apple tart"));
}

void TestRecordFinder::newFind()
{
    m_finder->openFind(RecordFinder::menuHeight);
    choose(0, QStringLiteral("="), QStringLiteral("date"));
    control<QPushButton>(m_page, "cmdFindNow")->click();
    QCOMPARE(shown(), QStringLiteral("date"));
    QVERIFY(!control<QPushButton>(m_page, "cmdFindNow")->isEnabled());

    control<QPushButton>(m_page, "cmdNewFind")->click();
    QVERIFY(control<QLineEdit>(m_page, "txtfind")->text().isEmpty());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!findOption(i)->isChecked());
    QCOMPARE(control<QComboBox>(m_page, "cmboper")->currentText(), QStringLiteral("="));
    QVERIFY(control<QPushButton>(m_page, "cmdFindNow")->isEnabled());
    for (const auto &button : m_nav)
        QVERIFY(!button->isEnabled());
    QCOMPARE(shown(), QStringLiteral("date"));
    QVERIFY(texts().isEmpty());
}

void TestRecordFinder::navigationAfterCloseReportsTheMissingOperator()
{
    m_finder->openFind(RecordFinder::menuHeight);
    choose(0, QStringLiteral("LIKE"), QStringLiteral("apple*"));
    control<QPushButton>(m_page, "cmdFindNow")->click();
    m_finder->closeFind();
    QVERIFY(m_nav[2]->isEnabled());
    const QString before = shown();
    QVERIFY(m_finder->runToolbarButton(QStringLiteral("Next")));
    QCOMPARE(texts().size(), 2);
    QCOMPARE(texts().at(0), FindCriteria::missingOperator());
    QVERIFY(texts().at(1).contains(QLatin1String("empty"), Qt::CaseInsensitive)
            || texts().at(1).contains(QLatin1String("syntax"), Qt::CaseInsensitive));
    QCOMPARE(shown(), before);
    QVERIFY(!m_finder->runToolbarButton(QStringLiteral("Save")));
}

void TestRecordFinder::helpIcon()
{
    QSignalSpy help(m_finder.get(), &RecordFinder::helpRequested);
    control<QToolButton>(m_page, "imgfindhelp")->click();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).toInt(), 1);
    QCOMPARE(help.at(0).at(1).toInt(), 25);
}

// The scan runs on a worker: while it runs the window repaints and timers
// fire, input is held off, and the find ends where the record set's own
// find does. The file is kept locked until the timer has looked, so the
// scan cannot end before it, however fast the machine.
void TestRecordFinder::longFindKeepsTheWindowAnswering()
{
    QVERIFY(m_db->setDatabaseFile(m_largePath));
    // The background check reads the file as well: it ends before the lock is taken.
    m_db->database()->integrityCheck().waitForResult();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_finder->openFind(RecordFinder::menuHeight);
    m_finder->disableFindButtons();
    choose(2, QStringLiteral("LIKE"), QStringLiteral("*FindThisNeedle*"));
    const QString before = shown();
    QCOMPARE(before, QStringLiteral("Function 1"));

    ExclusiveLock lock(m_largePath);
    QVERIFY(lock.isHeld());
    bool fired = false;
    bool running = false;
    bool stillBefore = false;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    QString keyword;
    QTimer::singleShot(0, this, [&] {
        fired = true;
        running = BusyTask::isRunning();
        stillBefore = shown() == before;
        pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        // No second command meanwhile: New Find would clear the keyword.
        QTest::mouseClick(control<QPushButton>(m_page, "cmdNewFind"), Qt::LeftButton);
        keyword = control<QLineEdit>(m_page, "txtfind")->text();
        lock.release();
    });
    control<QPushButton>(m_page, "cmdFindNow")->click();
    QVERIFY(fired);
    QVERIFY(running);
    QVERIFY(stillBefore);
    QCOMPARE(pointer, Qt::WaitCursor);
    QCOMPARE(keyword, QStringLiteral("*FindThisNeedle*"));
    QVERIFY(!QApplication::overrideCursor());

    QCOMPARE(shown(), QStringLiteral("Needle 90000"));
    QVERIFY(texts().isEmpty());
    QVERIFY(!control<QPushButton>(m_page, "cmdFindNow")->isEnabled());
    for (const auto &button : m_nav)
        QVERIFY(button->isEnabled());
    const SnippetDatabase twin = SnippetDatabase::open(m_largePath);
    RecordSet records(twin);
    records.findFirst(QStringLiteral("ProgramCode LIKE'*FindThisNeedle*'"));
    QCOMPARE(m_db->recordSet()->bookmark(), records.bookmark());

    // The found set's steps run the same way, messages included.
    QVERIFY(m_finder->runToolbarButton(QStringLiteral("Next")));
    QCOMPARE(texts(), QStringList{RecordFinder::lastOfFoundSet()});
    QCOMPARE(shown(), QStringLiteral("Needle 90000"));
    m_prompts.clear();
    choose(0, QStringLiteral("LIKE"), QStringLiteral("Function 9999*"));
    QVERIFY(m_finder->runToolbarButton(QStringLiteral("Last")));
    QCOMPARE(shown(), QStringLiteral("Function 99999"));
    QVERIFY(m_finder->runToolbarButton(QStringLiteral("Pre")));
    QCOMPARE(shown(), QStringLiteral("Function 99998"));
    QVERIFY(texts().isEmpty());
}

void TestRecordFinder::cancelledFindLeavesTheRecord()
{
    BusyTask::setDialogDelayMs(0);
    QVERIFY(m_db->setDatabaseFile(m_largePath));
    // The background check reads the file as well: it ends before the lock is taken.
    m_db->database()->integrityCheck().waitForResult();
    m_finder->openFind(RecordFinder::menuHeight);
    m_finder->disableFindButtons();
    choose(2, QStringLiteral("LIKE"), QStringLiteral("*FindThisNeedle*"));
    const QString before = shown();
    {
        ExclusiveLock lock(m_largePath);
        QVERIFY(lock.isHeld());
        cancelWhenTheWindowShows(&lock);
        control<QPushButton>(m_page, "cmdFindNow")->click();
    }
    QCOMPARE(m_busyText, QStringLiteral("Searching the database..."));
    // Cancelled: no message, the record and the buttons as they were.
    QCOMPARE(shown(), before);
    QVERIFY(texts().isEmpty());
    QVERIFY(!m_db->recordSet()->noMatch());
    QVERIFY(control<QPushButton>(m_page, "cmdFindNow")->isEnabled());
    for (const auto &button : m_nav)
        QVERIFY(!button->isEnabled());

    // Not cancelled, the same find finds.
    control<QPushButton>(m_page, "cmdFindNow")->click();
    QCOMPARE(shown(), QStringLiteral("Needle 90000"));
    QVERIFY(texts().isEmpty());

    // A cancelled step keeps the record found, without "Last record of
    // the Found Set.".
    {
        ExclusiveLock lock(m_largePath);
        QVERIFY(lock.isHeld());
        cancelWhenTheWindowShows(&lock);
        QVERIFY(m_finder->runToolbarButton(QStringLiteral("Next")));
    }
    QCOMPARE(m_busyText, QStringLiteral("Searching the database..."));
    QCOMPARE(shown(), QStringLiteral("Needle 90000"));
    QVERIFY(texts().isEmpty());
}

QTEST_MAIN(TestRecordFinder)
#include "test_recordfinder.moc"
