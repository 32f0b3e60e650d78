// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"
#include "databasefixture.h"
#include "databasepagefixture.h"
#include "exclusivelock.h"
#include "gui/dialogs/busytask.h"
#include "gui/main/pagetextedit.h"
#include "platform/database/integritycheck.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

// The DataBase page driven through its controller, on small databases of
// numbered records ("r1" .. "rN" in Function1).
class TestDatabaseController : public QObject, private DatabasePageFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startPosition_data();
    void startPosition();
    void firstStartCreatesTheStarterDatabase();
    void unusableFileLeavesNoDatabase();
    void openingKeepsTheWindowAnswering();
    void deleteFollowsTheRecordCount();
    void deleteAnsweredNoOrAtTheEnd();
    void validation_data();
    void validation();
    void addThenSave();
    void editThenMove();
    void pickListsFilledAroundARecord();
    void undo();
    void navigationAtBothEnds();
    void closingWithEditsSavesThem();
    void location();
    void readOnlyDatabaseIsShownForReading();
    void damageFoundAfterTheOpen_data();
    void damageFoundAfterTheOpen();

private:
    QString makeDatabase(int records, const QString &name = QStringLiteral("kodalin.mdb"));
    void openAtLoad(int records);
    QStringList stored(const QString &field) const;
    QString shown() const { return control<QComboBox>(m_page, "cmb1db")->currentText(); }
    void click(DataControl::Move move)
    {
        QTest::mouseClick(control<DataControl>(m_page, "Data1")->button(move), Qt::LeftButton);
    }

    std::unique_ptr<QSignalSpy> m_counts;
};

void TestDatabaseController::init()
{
    setUpPage();
    control<QLineEdit>(m_page, "txtfun1")->setText(QStringLiteral("Language"));
    m_counts = std::make_unique<QSignalSpy>(m_db.get(), &DatabaseController::recordCountTextChanged);
}

void TestDatabaseController::cleanup()
{
    QVERIFY2(m_prompts.allAnswersUsed(), "a queued answer was not asked for");
    m_counts.reset();
    tearDownPage();
}

QString TestDatabaseController::makeDatabase(int records, const QString &name)
{
    const QString path = m_dir->filePath(name);
    SnippetDatabase::create(path, SnippetDatabase::Content::Empty);
    const SnippetDatabase database = SnippetDatabase::open(path);
    RecordSet rs(database);
    for (int i = 1; i <= records; ++i) {
        rs.addNew();
        rs.setValue(QStringLiteral("Function1"), QStringLiteral("r%1").arg(i));
        rs.setValue(QStringLiteral("Function3"), QStringLiteral("third %1").arg(i));
        rs.setValue(QStringLiteral("ProgramCode"), QStringLiteral("line 1 of r%1\r\nline 2").arg(i));
        rs.update();
    }
    return path;
}

void TestDatabaseController::openAtLoad(int records)
{
    makeDatabase(records);
    m_state.loading = true;
    m_db->openDefaultDatabase();
    m_db->positionAtLoad();
    m_state.loading = false;
}

QStringList TestDatabaseController::stored(const QString &field) const
{
    const SnippetDatabase database = SnippetDatabase::open(m_db->databasePath());
    RecordSet rs(database);
    QStringList values;
    for (; !rs.eof(); rs.moveNext())
        values << rs.text(field);
    return values;
}

void TestDatabaseController::startPosition_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::newRow("second of five") << 5 << "r2" << true;
    QTest::newRow("second of three") << 3 << "r2" << true;
    QTest::newRow("two") << 2 << "r2" << false;
    QTest::newRow("only one: the last") << 1 << "r1" << false;
}

void TestDatabaseController::startPosition()
{
    QFETCH(int, records);
    QFETCH(QString, first);
    QFETCH(bool, deleteEnabled);
    openAtLoad(records);
    QCOMPARE(shown(), first);
    QCOMPARE(control<QLineEdit>(m_page, "txt1db")->text(), QStringLiteral("third %1").arg(first.mid(1)));
    QCOMPARE(control<PageTextEdit>(m_page, "RichTextBox8")->toPlainText(),
             QStringLiteral("line 1 of %1\nline 2").arg(first));
    QCOMPARE(m_counts->last().at(0).toString(), QStringLiteral("Database:  %1 Records").arg(records));
    const RecordCommandState state = m_db->commandState();
    QCOMPARE(state.deleteEnabled, deleteEnabled);
    QCOMPARE(state.deleteButtonToolTip, deleteEnabled ? QStringLiteral("Delete Database Record")
                                                      : QStringLiteral("Delete Disabled, Only 2 records left"));
    QVERIFY(!state.saveEnabled);
    QVERIFY(state.addEnabled);
    QVERIFY(m_prompts.shown().isEmpty());
}

void TestDatabaseController::firstStartCreatesTheStarterDatabase()
{
    QVERIFY(!QFile::exists(m_db->defaultDatabasePath()));
    m_db->openDefaultDatabase();
    QVERIFY(m_db->isOpen());
    QVERIFY(QFile::exists(m_db->defaultDatabasePath()));
    QVERIFY(m_db->recordSet()->recordCount() >= 3);
    QVERIFY(!shown().isEmpty());
}

void TestDatabaseController::unusableFileLeavesNoDatabase()
{
    openAtLoad(3);
    QFile junk(m_dir->filePath("junk.mdb"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    QSignalSpy unavailable(m_db.get(), &DatabaseController::databaseUnavailable);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, m_db->setDatabaseFile(junk.fileName()));
    QCOMPARE(unavailable.count(), 1);
    QVERIFY(!m_db->isOpen());
    QVERIFY(m_db->recordSet() == nullptr);
    QVERIFY(shown().isEmpty());
    QVERIFY(!control<QComboBox>(m_page, "cmb1db")->isEnabled());
    const RecordCommandState state = m_db->commandState();
    QVERIFY(!state.addEnabled && !state.saveEnabled && !state.deleteEnabled);
    // The commands say there is nothing to work on instead of failing silently.
    m_db->runFromToolbar(DatabaseController::Command::Save);
    QCOMPARE(m_prompts.shown().size(), 1);
}

// The checks of an open read the whole file: they run on a worker while
// the window repaints. The file stays locked until the timer has looked.
void TestDatabaseController::openingKeepsTheWindowAnswering()
{
    openAtLoad(3);
    const QString path = makeDatabase(4, QStringLiteral("other.mdb"));
    ExclusiveLock lock(path);
    QVERIFY(lock.isHeld());
    bool fired = false;
    bool running = false;
    bool blank = false;
    QTimer::singleShot(0, this, [&] {
        fired = true;
        running = BusyTask::isRunning();
        // The page shows no record while the other file is checked.
        blank = !m_db->isOpen() && shown().isEmpty();
        lock.release();
    });
    QVERIFY(m_db->setDatabaseFile(path));
    QVERIFY(fired);
    QVERIFY(running);
    QVERIFY(blank);
    QCOMPARE(m_db->databasePath(), path);
    QCOMPARE(shown(), QStringLiteral("r1"));
    QCOMPARE(m_counts->last().at(0).toString(), DatabaseController::recordCountText(4));
    QVERIFY(m_prompts.shown().isEmpty());
}

void TestDatabaseController::deleteFollowsTheRecordCount()
{
    openAtLoad(3);
    QVERIFY(m_db->commandState().deleteEnabled);
    QCOMPARE(m_db->commandState().deleteButtonToolTip, QStringLiteral("Delete Database Record"));

    m_prompts.answer(Prompts::Answer::Yes);
    m_db->runFromMenu(DatabaseController::Command::Delete);
    const Prompts::Message question = m_prompts.shown().constLast();
    QCOMPARE(question.text, QStringLiteral("Are you sure you want to delete\r\nthis record?"));
    QCOMPARE(question.buttons, Prompts::Buttons::YesNo);
    QCOMPARE(question.icon, Prompts::Icon::Question);
    QCOMPARE(question.defaultButton, 2);
    QCOMPARE(stored("Function1"), QStringList({"r1", "r3"}));
    QCOMPARE(shown(), QStringLiteral("r3"));
    QCOMPARE(m_counts->last().at(0).toString(), QStringLiteral("Database:  2 Records"));
    QVERIFY(!m_db->commandState().deleteEnabled);
    QCOMPARE(m_db->commandState().deleteButtonToolTip, QStringLiteral("Delete Disabled, Only 2 records left"));

    // With two records left, deleting is refused and nothing is asked.
    m_prompts.clear();
    m_db->dbDelete();
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_prompts.shown().at(0).title, QStringLiteral("Delete Note"));
    QCOMPARE(m_prompts.shown().at(0).icon, Prompts::Icon::Exclamation);
    QCOMPARE(m_prompts.shown().at(0).text, QStringLiteral("Unable to delete when there\r\nare 2 records or less.\r\n"
                                                          "You must add additional records\r\nbefore deleting these."));
    QCOMPARE(stored("Function1").size(), 2);
}

void TestDatabaseController::deleteAnsweredNoOrAtTheEnd()
{
    openAtLoad(4);
    m_counts->clear();
    m_prompts.answer(Prompts::Answer::No);
    m_db->dbDelete();
    QCOMPARE(stored("Function1").size(), 4);
    QCOMPARE(m_counts->size(), 1); // the counter is refreshed all the same

    click(DataControl::Move::Last);
    m_prompts.answer(Prompts::Answer::Yes);
    m_db->runFromToolbar(DatabaseController::Command::Delete);
    QCOMPARE(stored("Function1"), QStringList({"r1", "r2", "r3"}));
    QCOMPARE(shown(), QStringLiteral("r3"));
}

void TestDatabaseController::validation_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("ok");
    // how: 0 save, 1 add a new record, 2 move to the next record
    for (bool ok : {true, false}) {
        const char *answer = ok ? "OK" : "Cancel";
        QTest::addRow("save, %s", answer) << 0 << ok;
        QTest::addRow("add, %s", answer) << 1 << ok;
        QTest::addRow("move, %s", answer) << 2 << ok;
    }
}

void TestDatabaseController::validation()
{
    QFETCH(int, how);
    QFETCH(bool, ok);
    openAtLoad(4);
    control<QComboBox>(m_page, "cmb1db")->setCurrentText(QString());
    control<QLineEdit>(m_page, "txt1db")->setText(QStringLiteral("changed"));
    QVERIFY(m_db->commandState().saveEnabled);

    m_prompts.answer(ok ? Prompts::Answer::Ok : Prompts::Answer::Cancel);
    if (how == 0)
        m_db->runFromMenu(DatabaseController::Command::Save);
    else if (how == 1)
        m_db->runFromToolbar(DatabaseController::Command::Add);
    else
        click(DataControl::Move::Next);

    QCOMPARE(m_prompts.shown().size(), 1);
    const Prompts::Message message = m_prompts.shown().at(0);
    QCOMPARE(message.text, QStringLiteral("You must enter data in  Language"));
    QCOMPARE(message.buttons, Prompts::Buttons::OkCancel);
    QCOMPARE(message.icon, Prompts::Icon::Exclamation);
    QCOMPARE(message.title, QStringLiteral("Kodalin"));
    // Nothing reaches the database either way.
    QCOMPARE(stored("Function1"), QStringList({"r1", "r2", "r3", "r4"}));
    QCOMPARE(stored("Function3").at(1), QStringLiteral("third 2"));
    if (ok) {
        // The user stays to complete the record, edits and all.
        QVERIFY(shown().isEmpty());
        QCOMPARE(control<QLineEdit>(m_page, "txt1db")->text(), QStringLiteral("changed"));
        QCOMPARE(m_db->recordSet()->editMode(), RecordSet::EditMode::None);
        QVERIFY(m_db->commandState().saveEnabled);
        // Completing it and saving writes it.
        control<QComboBox>(m_page, "cmb1db")->setCurrentText(QStringLiteral("done"));
        m_db->runFromMenu(DatabaseController::Command::Save);
        QCOMPARE(stored("Function1"), QStringList({"r1", "done", "r3", "r4"}));
        QCOMPARE(stored("Function3").at(1), QStringLiteral("changed"));
    } else {
        // The edits are given up and the action goes on.
        const QString expected[] = {QStringLiteral("r4"), QString(), QStringLiteral("r3")};
        QCOMPARE(shown(), expected[how]);
        if (how == 1)
            QCOMPARE(m_db->recordSet()->editMode(), RecordSet::EditMode::Adding);
    }
}

void TestDatabaseController::addThenSave()
{
    openAtLoad(3);
    QSignalSpy states(m_db.get(), &DatabaseController::commandStateChanged);
    m_db->runFromMenu(DatabaseController::Command::Add);
    QVERIFY(m_prompts.shown().isEmpty());
    QVERIFY(shown().isEmpty());
    QVERIFY(control<PageTextEdit>(m_page, "RichTextBox8")->toPlainText().isEmpty());
    QVERIFY(m_db->commandState().saveEnabled);
    QVERIFY(!states.isEmpty());

    control<QComboBox>(m_page, "cmb1db")->setCurrentText(QStringLiteral("new one"));
    control<QLineEdit>(m_page, "txtlocationdb")->setText(QStringLiteral("/tmp/file.txt"));
    control<PageTextEdit>(m_page, "RichTextBox8")->setPlainText(QStringLiteral("a\nb"));
    m_db->runFromToolbar(DatabaseController::Command::Save);
    QVERIFY(m_prompts.shown().isEmpty());
    QCOMPARE(stored("Function1"), QStringList({"r1", "r2", "r3", "new one"}));
    QCOMPARE(stored("Location").last(), QStringLiteral("/tmp/file.txt"));
    QCOMPARE(stored("ProgramCode").last(), QStringLiteral("a\nb"));
    // Fields left empty stay without a value.
    QVERIFY(!m_db->recordSet()->value(QStringLiteral("Function2")).isValid());
    QCOMPARE(shown(), QStringLiteral("new one"));
    QCOMPARE(m_counts->last().at(0).toString(), QStringLiteral("Database:  4 Records"));
    QVERIFY(!m_db->commandState().saveEnabled);
    QVERIFY(m_db->commandState().addEnabled);

    // Saving with nothing edited asks nothing and ends on the last record.
    click(DataControl::Move::First);
    m_db->runFromMenu(DatabaseController::Command::Save);
    QVERIFY(m_prompts.shown().isEmpty());
    QCOMPARE(shown(), QStringLiteral("new one"));
}

void TestDatabaseController::editThenMove()
{
    openAtLoad(4);
    control<QLineEdit>(m_page, "txt1db")->setText(QStringLiteral("edited"));
    control<PageTextEdit>(m_page, "RichTextBox8")->append(QStringLiteral("line 3"));
    click(DataControl::Move::Next);
    QVERIFY(m_prompts.shown().isEmpty());
    QCOMPARE(shown(), QStringLiteral("r3"));
    QCOMPARE(stored("Function3").at(1), QStringLiteral("edited"));
    // The stored code keeps its CR LF line ends.
    QCOMPARE(stored("ProgramCode").at(1), QStringLiteral("line 1 of r2\r\nline 2\r\nline 3"));
    QCOMPARE(stored("Function1").at(1), QStringLiteral("r2"));

    // A record shown and left without edits is neither checked nor written,
    // even with an empty first field.
    control<QComboBox>(m_page, "cmb1db")->setCurrentText(QString());
    control<QComboBox>(m_page, "cmb1db")->setCurrentText(QStringLiteral("r3"));
    click(DataControl::Move::Previous);
    QVERIFY(m_prompts.shown().isEmpty());
    QCOMPARE(control<QLineEdit>(m_page, "txt1db")->text(), QStringLiteral("edited"));
}

void TestDatabaseController::pickListsFilledAroundARecord()
{
    openAtLoad(3);
    // The main window fills the lists while a record is on screen.
    control<QComboBox>(m_page, "cmb1db")->addItems({QStringLiteral("Visual Basic"), QStringLiteral("SQL")});
    control<QComboBox>(m_page, "cmb2db")->addItem(QStringLiteral("Files"));
    QCOMPARE(shown(), QStringLiteral("r2"));
    QVERIFY(control<QComboBox>(m_page, "cmb2db")->currentText().isEmpty());
    QVERIFY(!m_db->commandState().saveEnabled);
    click(DataControl::Move::Next);
    QCOMPARE(stored("Function1"), QStringList({"r1", "r2", "r3"}));

    // Choosing an entry is an edit like typing.
    control<QComboBox>(m_page, "cmb1db")->setCurrentIndex(1);
    QVERIFY(m_db->commandState().saveEnabled);
    click(DataControl::Move::First);
    QCOMPARE(stored("Function1"), QStringList({"r1", "r2", "SQL"}));
    QCOMPARE(shown(), QStringLiteral("r1"));
    QVERIFY(m_prompts.shown().isEmpty());
}

void TestDatabaseController::undo()
{
    openAtLoad(3);
    control<QComboBox>(m_page, "cmb1db")->setCurrentText(QStringLiteral("other"));
    control<PageTextEdit>(m_page, "RichTextBox8")->setPlainText(QStringLiteral("other code"));
    m_db->runFromToolbar(DatabaseController::Command::Undo);
    QCOMPARE(shown(), QStringLiteral("r2"));
    QCOMPARE(control<PageTextEdit>(m_page, "RichTextBox8")->toPlainText(), QStringLiteral("line 1 of r2\nline 2"));
    QVERIFY(!m_db->commandState().saveEnabled);

    m_db->dbAddNew();
    control<QComboBox>(m_page, "cmb1db")->setCurrentText(QStringLiteral("never saved"));
    m_db->runFromMenu(DatabaseController::Command::Undo);
    QCOMPARE(m_db->recordSet()->editMode(), RecordSet::EditMode::None);
    QCOMPARE(shown(), QStringLiteral("r2"));
    click(DataControl::Move::Next);
    QVERIFY(m_prompts.shown().isEmpty());
    QCOMPARE(stored("Function1"), QStringList({"r1", "r2", "r3"}));
}

void TestDatabaseController::navigationAtBothEnds()
{
    openAtLoad(3);
    m_counts->clear();
    click(DataControl::Move::First);
    QCOMPARE(shown(), QStringLiteral("r1"));
    QCOMPARE(m_counts->size(), 1); // every press on the bar refreshes the counter
    click(DataControl::Move::Previous);
    QCOMPARE(shown(), QStringLiteral("r1"));
    QVERIFY(!m_db->recordSet()->bof());
    click(DataControl::Move::Last);
    QCOMPARE(shown(), QStringLiteral("r3"));
    click(DataControl::Move::Next);
    QCOMPARE(shown(), QStringLiteral("r3"));
    QVERIFY(!m_db->recordSet()->eof());
    click(DataControl::Move::Previous);
    QCOMPARE(shown(), QStringLiteral("r2"));
    QCOMPARE(control<DataControl>(m_page, "Data1")->toolTip(),
             QStringLiteral("Database Control- Moves between Records"));
    QVERIFY(m_prompts.shown().isEmpty());
}

void TestDatabaseController::closingWithEditsSavesThem()
{
    openAtLoad(3);
    control<QLineEdit>(m_page, "txt2db")->setText(QStringLiteral("fourth"));
    QVERIFY(m_db->queryUnload());
    QCOMPARE(stored("Function4").at(1), QStringLiteral("fourth"));

    // A new record without its first field is questioned: OK keeps the window.
    m_db->dbAddNew();
    control<QLineEdit>(m_page, "txt1db")->setText(QStringLiteral("half done"));
    m_prompts.answer(Prompts::Answer::Ok);
    QVERIFY(!m_db->queryUnload());
    QCOMPARE(control<QLineEdit>(m_page, "txt1db")->text(), QStringLiteral("half done"));
    // Cancel on saving it drops the new record instead of writing it without
    // its first field; the save ends on the last record.
    m_prompts.answer(Prompts::Answer::Cancel);
    m_db->runFromMenu(DatabaseController::Command::Save);
    QCOMPARE(stored("Function1"), QStringList({"r1", "r2", "r3"}));
    QCOMPARE(m_db->recordSet()->editMode(), RecordSet::EditMode::None);
    QCOMPARE(shown(), QStringLiteral("r3"));
}

void TestDatabaseController::location()
{
    openAtLoad(3);
    m_dialogs.files.push_back(std::nullopt);
    m_dialogs.files.push_back(m_dir->filePath("chosen.txt"));
    QTest::mouseClick(control<QPushButton>(m_page, "cmdopendb"), Qt::LeftButton);
    QCOMPARE(m_dialogs.requests.size(), 1);
    QCOMPARE(m_dialogs.requests.at(0).title, QStringLiteral("Select Other Item to Open"));
    QCOMPARE(m_dialogs.requests.at(0).folder, m_dir->path());
    QVERIFY(control<QLineEdit>(m_page, "txtlocationdb")->text().isEmpty());
    QVERIFY(!m_db->commandState().saveEnabled);

    QTest::mouseClick(control<QPushButton>(m_page, "cmdopendb"), Qt::LeftButton);
    QCOMPARE(m_db->currentLocation(), m_dir->filePath("chosen.txt"));
    QVERIFY(m_db->commandState().saveEnabled);
    QTest::mouseClick(control<QPushButton>(m_page, "cmdgodb"), Qt::LeftButton);
    QCOMPARE(m_shell.opened, QStringList{m_dir->filePath("chosen.txt")});

    m_shell.result = Shell::FileNotFound;
    QTest::mouseClick(control<QPushButton>(m_page, "cmdgodb"), Qt::LeftButton);
    QCOMPARE(m_prompts.texts(), QStringList{"File not found"});
}

void TestDatabaseController::readOnlyDatabaseIsShownForReading()
{
    // Marked read-only for everyone: also for root, whom the system lets write.
    const QString path = makeDatabase(5);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    m_state.loading = true;
    m_db->openDefaultDatabase();
    m_db->positionAtLoad();
    m_state.loading = false;

    QVERIFY(m_db->isReadOnly());
    QCOMPARE(m_counts->last().at(0).toString(), QStringLiteral("Database:  5 Records (read-only)"));
    RecordCommandState state = m_db->commandState();
    QVERIFY(state.readOnly);
    QVERIFY(!state.addEnabled && !state.saveEnabled && !state.deleteEnabled);
    QCOMPARE(state.deleteButtonToolTip, QStringLiteral("Delete Disabled, the Database is read-only"));
    // The record can be read and copied, not typed into.
    QVERIFY(control<QComboBox>(m_page, "cmb1db")->isEnabled());
    for (QLineEdit *box : {control<QComboBox>(m_page, "cmb1db")->lineEdit(),
                           control<QComboBox>(m_page, "cmb2db")->lineEdit(), control<QLineEdit>(m_page, "txt1db"),
                           control<QLineEdit>(m_page, "txt2db"), control<QLineEdit>(m_page, "txtlocationdb")})
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
    QVERIFY(control<PageTextEdit>(m_page, "RichTextBox8")->isReadOnly());
    QVERIFY(!control<QPushButton>(m_page, "cmdopendb")->isEnabled());
    QTest::keyClicks(control<QLineEdit>(m_page, "txt1db"), QStringLiteral("typed"));
    QCOMPARE(control<QLineEdit>(m_page, "txt1db")->text(), QStringLiteral("third 2"));

    // A pick-list entry chosen for the first field cannot be kept, and
    // nothing holds the user on the record: moving on just moves on.
    QComboBox *function1 = control<QComboBox>(m_page, "cmb1db");
    function1->addItem(QStringLiteral("C++"));
    function1->setCurrentIndex(function1->findText(QStringLiteral("C++")));
    QCOMPARE(shown(), QStringLiteral("C++"));
    click(DataControl::Move::Next);
    QCOMPARE(shown(), QStringLiteral("r3"));
    click(DataControl::Move::Previous);
    QCOMPARE(shown(), QStringLiteral("r2"));
    QVERIFY(m_prompts.shown().isEmpty());
    // Commands started anyway say why they cannot run.
    m_db->runFromToolbar(DatabaseController::Command::Add);
    QCOMPARE(m_prompts.shown().size(), 1);
    const QString refusal = m_prompts.shown().last().text;
    QVERIFY2(refusal.contains(QLatin1String("read-only")), qPrintable(refusal));
    QVERIFY(m_db->queryUnload());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();

    // Another database that may be written is edited as usual again.
    QVERIFY(m_db->setDatabaseFile(makeDatabase(3, QStringLiteral("writable.mdb"))));
    QVERIFY(!m_db->isReadOnly());
    QCOMPARE(m_counts->last().at(0).toString(), QStringLiteral("Database:  3 Records"));
    state = m_db->commandState();
    QVERIFY(!state.readOnly && state.addEnabled && state.deleteEnabled);
    QCOMPARE(state.deleteButtonToolTip, QStringLiteral("Delete Database Record"));
    QVERIFY(!control<QLineEdit>(m_page, "txt1db")->isReadOnly()
            && !control<QComboBox>(m_page, "cmb1db")->lineEdit()->isReadOnly());
    QVERIFY(!control<PageTextEdit>(m_page, "RichTextBox8")->isReadOnly());
    QVERIFY(control<QPushButton>(m_page, "cmdopendb")->isEnabled());
}

void TestDatabaseController::damageFoundAfterTheOpen_data()
{
    QTest::addColumn<QString>("write"); // none: the check ends while the user only reads
    QTest::newRow("found while reading") << QString();
    QTest::newRow("save waits for it") << "save";
    QTest::newRow("add waits for it") << "add";
    QTest::newRow("delete waits for it") << "delete";
}

// A page in the middle of the file is damaged: the file opens and shows its
// records, the background check finds the damage, the user is told once and
// the database is read-only from then on. Nothing reaches the file.
void TestDatabaseController::damageFoundAfterTheOpen()
{
    QFETCH(QString, write);
    const QString path = m_dir->filePath(QStringLiteral("damaged.mdb"));
    QList<DatabaseFixture::Row> rows;
    for (int i = 1; i <= 200; ++i)
        rows.append({QStringLiteral("r%1").arg(i), QStringLiteral("g"), QString(10000, QLatin1Char('x'))});
    DatabaseFixture::createSnippetFile(path, rows);
    // The code of a record this long continues on overflow pages, which the
    // record count does not read: damage to one is found by the full check
    // alone. A b-tree page starts with its type (2, 5, 10, 13), an overflow
    // page with the number of the next one, far below 2^24 here.
    QByteArray bytes = DatabaseFixture::readAll(path);
    int page = bytes.size() / 2 / 4096;
    while (bytes.at(page * 4096) != 0)
        ++page;
    QVERIFY(page * 4096 < bytes.size());
    bytes.replace(page * 4096, 4096, QByteArray(4096, '\x5a'));
    QVERIFY(DatabaseFixture::writeAll(path, bytes));

    QVERIFY(m_db->setDatabaseFile(path));
    QCOMPARE(shown(), QStringLiteral("r1"));
    m_prompts.answer(Prompts::Answer::Ok);
    if (write.isEmpty()) {
        // The check's thread announces its result through the event loop.
        m_db->database()->integrityCheck().waitForResult();
        QTRY_COMPARE(m_prompts.shown().size(), 1);
    } else if (write == QLatin1String("save")) {
        control<QLineEdit>(m_page, "txt1db")->setText(QStringLiteral("typed"));
        m_db->runFromToolbar(DatabaseController::Command::Save);
        // The edit stays on screen, so it can still be copied out.
        QCOMPARE(control<QLineEdit>(m_page, "txt1db")->text(), QStringLiteral("typed"));
    } else {
        m_db->runFromToolbar(write == QLatin1String("add") ? DatabaseController::Command::Add
                                                           : DatabaseController::Command::Delete);
    }
    // Told once: the finished check does not repeat what a refusal said.
    QCoreApplication::processEvents();
    QCOMPARE(m_prompts.shown().size(), 1);
    const QString message = m_prompts.shown().last().text;
    for (const QString &says : {path, QStringLiteral("is damaged"), QStringLiteral("Use a backup or Repair Database")})
        QVERIFY2(message.contains(says), qPrintable(message));

    QVERIFY(m_db->isReadOnly());
    QCOMPARE(m_counts->last().at(0).toString(), QStringLiteral("Database:  200 Records (read-only)"));
    const RecordCommandState state = m_db->commandState();
    QVERIFY(state.readOnly && !state.addEnabled && !state.saveEnabled && !state.deleteEnabled);
    QVERIFY(control<QLineEdit>(m_page, "txt1db")->isReadOnly());
    QVERIFY(m_db->queryUnload());
    m_db->closeDatabase();
    QCOMPARE(DatabaseFixture::readAll(path), bytes);
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
}

QTEST_MAIN(TestDatabaseController)
#include "test_databasecontroller.moc"
