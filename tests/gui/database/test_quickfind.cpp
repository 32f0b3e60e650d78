// SPDX-License-Identifier: GPL-3.0-or-later
// The quick find on the DataBase page: typing lists the matches of all
// fields, Enter or a double click shows one through the page's own moves.
#include "controls.h"
#include "databasepagefixture.h"
#include "gui/database/quickfind.h"
#include "gui/database/searchresultdelegate.h"
#include "gui/main/pagetextedit.h"
#include "platform/database/recordset.h"
#include "platform/database/snippetdatabase.h"
#include "platform/database/snippetindex.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

class TestQuickFind : public QObject, private DatabasePageFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typingListsMatchesOfAllFields_data();
    void typingListsMatchesOfAllFields();
    void enterShowsTheChosenRecord();
    void doubleClickShowsIt();
    void editsOfTheRecordOnScreenAreDealtWithFirst();
    void escapeClosesTheListThenEmptiesTheBox();
    void ctrlFGoesToTheBoxOnThisPageOnly();
    void withoutADatabase();
    void theDatabaseGetsItsIndex();

private:
    void open();
    void type(const QString &text);
    QString shown() const { return control<QComboBox>(m_page, "cmb1db")->currentText(); }
    QStringList titles() const;
    QStringList marked() const;
    QString stored(qint64 rowid, const QString &field) const;

    QuickFind *m_find = nullptr;
    QLineEdit *m_box = nullptr;
    QListView *m_list = nullptr;
};

void TestQuickFind::init()
{
    setUpPage();
    control<QLineEdit>(m_page, "txtfun1")->setText(QStringLiteral("Name"));
    m_find = control<QuickFind>(m_page, "QuickFind");
    m_box = control<QLineEdit>(m_page, "txtQuickFind");
    m_list = control<QListView>(m_page, "lstQuickFind");
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestQuickFind::cleanup()
{
    QVERIFY2(m_prompts.allAnswersUsed(), "a queued answer was not asked for");
    tearDownPage();
}

void TestQuickFind::open()
{
    const QString path = m_dir->filePath("kodalin.mdb");
    SnippetDatabase::create(path, SnippetDatabase::Content::Empty);
    {
        const SnippetDatabase database = SnippetDatabase::open(path);
        RecordSet rs(database);
        const QList<QStringList> records = {
            {"Error trap", "Visual Basic", "On Error GoTo", "", "",
             "Private Sub DoWork()\r\n    On Error GoTo Fail\r\n"},
            {"Read a file", "C++", "std::ifstream", "", "/home/me/réponse.txt", "std::ifstream in(path);"},
            {QStringLiteral("Crème"), "Dessert", "", "", "", "sucre 100% \"fin\""},
            {"Count rows", "SQL", "GROUP BY", "", "", "SELECT Category, COUNT(*) FROM Items"},
            {"Loop", "C++", "range for", "", "", "for (const auto &item : items) total += item;"},
        };
        for (const QStringList &record : records) {
            rs.addNew();
            for (int i = 0; i < record.size(); ++i)
                if (!record.at(i).isEmpty())
                    rs.setValue(SnippetDatabase::fieldNames().at(i), record.at(i));
            rs.update();
        }
    }
    m_db->openDefaultDatabase();
    m_db->positionAtLoad();
}

void TestQuickFind::type(const QString &text)
{
    m_box->setFocus();
    m_box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(m_box, Qt::Key_Backspace);
    else
        QTest::keyClicks(m_box, text);
    // The search runs once the typed keys are taken in.
    QCoreApplication::processEvents();
}

QStringList TestQuickFind::titles() const
{
    QStringList list;
    for (int row = 0; row < m_list->model()->rowCount(); ++row)
        list << m_list->model()->index(row, 0).data().toString();
    return list;
}

QStringList TestQuickFind::marked() const
{
    QStringList list;
    for (int row = 0; row < m_list->model()->rowCount(); ++row) {
        const QModelIndex index = m_list->model()->index(row, 0);
        list << index.data(SearchResultDelegate::ExcerptRole)
                    .toString()
                    .mid(index.data(SearchResultDelegate::MatchStartRole).toInt(),
                         index.data(SearchResultDelegate::MatchLengthRole).toInt());
    }
    return list;
}

QString TestQuickFind::stored(qint64 rowid, const QString &field) const
{
    const SnippetDatabase database = SnippetDatabase::open(m_db->databasePath());
    RecordSet rs(database);
    rs.setBookmark(rowid);
    return rs.text(field);
}

void TestQuickFind::typingListsMatchesOfAllFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("count");
    QTest::newRow("first field") << "error" << QStringList{"Error trap"} << QStringList{"Error"} << "1 match";
    QTest::newRow("code, part of a word") << "fstrea" << QStringList{"Read a file"} << QStringList{"fstrea"}
                                          << "1 match";
    QTest::newRow("location, accents folded") << "reponse" << QStringList{"Read a file"}
                                              << QStringList{QStringLiteral("réponse")} << "1 match";
    QTest::newRow("several") << "item" << QStringList{"Count rows", "Loop"} << QStringList{"Item", "item"}
                             << "2 matches";
    QTest::newRow("short query") << "c" << QStringList{"Error trap", "Read a file", QStringLiteral("Crème"),
                                                       "Count rows", "Loop"}
                                 << QStringList{"c", "C", QStringLiteral("C"), "C", "C"} << "5 matches";
    QTest::newRow("syntax is text") << "100% \"" << QStringList{QStringLiteral("Crème")} << QStringList{"100% \""}
                                    << "1 match";
    QTest::newRow("SQL word") << "BY" << QStringList{"Count rows"} << QStringList{"BY"} << "1 match";
    QTest::newRow("nothing") << "nowhere" << QStringList{} << QStringList{} << "No match";
}

void TestQuickFind::typingListsMatchesOfAllFields()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, marked);
    QFETCH(QString, count);
    open();
    type(typed);
    QTRY_COMPARE(control<QLabel>(m_page, "lblQuickFindCount")->text(), count);
    QCOMPARE(this->titles(), titles);
    QCOMPARE(this->marked(), marked);
    QCOMPARE(m_list->isVisible(), !titles.isEmpty());
    // Typing changes nothing on the page.
    QCOMPARE(shown(), QStringLiteral("Read a file"));
    QVERIFY(m_prompts.shown().isEmpty());
}

void TestQuickFind::enterShowsTheChosenRecord()
{
    open();
    type("c++");
    QTRY_COMPARE(titles(), (QStringList{"Read a file", "Loop"}));
    QTest::keyClick(m_box, Qt::Key_Down);
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(shown(), QStringLiteral("Loop"));
    QCOMPARE(control<PageTextEdit>(m_page, "RichTextBox8")->toPlainText(),
             QStringLiteral("for (const auto &item : items) total += item;"));
    QVERIFY(!m_list->isVisible());
    // Down opens the list again; Enter at once takes the first match.
    type("sucre");
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(shown(), QStringLiteral("Crème"));
    QVERIFY(m_prompts.shown().isEmpty());
}

void TestQuickFind::doubleClickShowsIt()
{
    open();
    type("goto");
    QTRY_VERIFY(m_list->isVisible());
    const QPoint first = m_list->visualRect(m_list->model()->index(0, 0)).center();
    // A double click is a click followed by a double-click event.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(m_list->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(shown(), QStringLiteral("Error trap"));
}

void TestQuickFind::editsOfTheRecordOnScreenAreDealtWithFirst()
{
    open();
    // An edit is written as for any other move ...
    control<QLineEdit>(m_page, "txt1db")->setText(QStringLiteral("edited"));
    type("count");
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(shown(), QStringLiteral("Count rows"));
    QCOMPARE(stored(2, "Function3"), QStringLiteral("edited"));
    // ... and a record without its required field is questioned: OK stays.
    control<QComboBox>(m_page, "cmb1db")->setCurrentText(QString());
    m_prompts.answer(Prompts::Answer::Ok);
    type("sucre");
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_prompts.shown().first().text, QStringLiteral("You must enter data in  Name"));
    QCOMPARE(shown(), QString());
    QCOMPARE(stored(4, "Function1"), QStringLiteral("Count rows"));
    // Cancel gives the edit up and goes.
    m_prompts.answer(Prompts::Answer::Cancel);
    type("sucre");
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(shown(), QStringLiteral("Crème"));
    QCOMPARE(stored(4, "Function1"), QStringLiteral("Count rows"));
}

void TestQuickFind::escapeClosesTheListThenEmptiesTheBox()
{
    open();
    type("loop");
    QTRY_VERIFY(m_list->isVisible());
    QTest::keyClick(m_box, Qt::Key_Escape);
    QVERIFY(!m_list->isVisible());
    QCOMPARE(m_box->text(), QStringLiteral("loop"));
    QTest::keyClick(m_box, Qt::Key_Down);
    QVERIFY(m_list->isVisible());
    QTest::keyClick(m_box, Qt::Key_Escape);
    QTest::keyClick(m_box, Qt::Key_Escape);
    QVERIFY(m_box->text().isEmpty());
    QTRY_VERIFY(control<QLabel>(m_page, "lblQuickFindCount")->text().isEmpty());
    QCOMPARE(shown(), QStringLiteral("Read a file"));
}

void TestQuickFind::ctrlFGoesToTheBoxOnThisPageOnly()
{
    open();
    control<QLineEdit>(m_page, "txt1db")->setFocus();
    QTest::keyClick(control<QLineEdit>(m_page, "txt1db"), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(m_box->hasFocus());
    // Another page in front: the shortcut is not the DataBase page's.
    m_page->hide();
    auto *other = new QLineEdit(m_window.get());
    other->show();
    other->setFocus();
    QTest::keyClick(other, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(other->hasFocus());
}

void TestQuickFind::withoutADatabase()
{
    type("x");
    QTRY_COMPARE(control<QLabel>(m_page, "lblQuickFindCount")->text(), QStringLiteral("No database is open."));
    QVERIFY(!m_list->isVisible());
}

void TestQuickFind::theDatabaseGetsItsIndex()
{
    open();
    // Built in the background after the start-up's moment.
    QTRY_VERIFY_WITH_TIMEOUT(SnippetIndex(*m_db->database()).state() == SnippetIndex::State::UpToDate, 20000);
    type("ifstream in");
    QTRY_COMPARE(titles(), QStringList{"Read a file"});
    // Saved edits are found at once.
    control<QLineEdit>(m_page, "txt2db")->setText(QStringLiteral("Ünïcode"));
    control<QLineEdit>(m_page, "txt2db")->setFocus();
    m_db->dbSave();
    QCOMPARE(SnippetIndex(*m_db->database()).state(), SnippetIndex::State::UpToDate);
    type("unicode");
    QTRY_COMPARE(titles(), QStringList{"Read a file"});
    // Undone edits never reach it; a deleted record leaves it.
    QVERIFY(m_db->showRecord(4));
    control<QLineEdit>(m_page, "txt1db")->setText(QStringLiteral("never kept"));
    m_db->recordUndo();
    type("never kept");
    QTRY_COMPARE(control<QLabel>(m_page, "lblQuickFindCount")->text(), QStringLiteral("No match"));
    m_prompts.answer(Prompts::Answer::Yes);
    m_db->dbDelete();
    type("count rows");
    QTRY_COMPARE(control<QLabel>(m_page, "lblQuickFindCount")->text(), QStringLiteral("No match"));
    QCOMPARE(SnippetIndex(*m_db->database()).state(), SnippetIndex::State::UpToDate);
    type("group by");
    QTRY_COMPARE(control<QLabel>(m_page, "lblQuickFindCount")->text(), QStringLiteral("No match"));
    type("loop");
    QTRY_COMPARE(titles(), QStringList{"Loop"});
}

QTEST_MAIN(TestQuickFind)
#include "test_quickfind.moc"
