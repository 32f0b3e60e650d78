// SPDX-License-Identifier: GPL-3.0-or-later
#include "databasefixture.h"

#include "core/database/searchquery.h"
#include "core/insert/pickchoices.h"
#include "platform/database/integritycheck.h"
#include "platform/database/snippetdatabase.h"

#include <QTemporaryDir>
#include <QTest>

class TestPickChoices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pagesThenSnippets_data();
    void pagesThenSnippets();
    void snippetsAreCountedAndLimited();
    void insertedAsTheCodeBoxGivesIt();

private:
    QTemporaryDir m_dir;
    std::optional<SnippetDatabase> m_database;
};

namespace {
const QStringList captions = {"Header", QStringLiteral("Réponse"), "Tab3", "", "SQL notes", "Footer"};

QStringList shown(const PickChoices::List &list)
{
    QStringList names;
    for (const PickChoices::Choice &choice : list.choices) {
        names << (choice.kind == PickChoices::Choice::Kind::Page ? QStringLiteral("page %1").arg(choice.page)
                                                                 : QStringLiteral("snippet %1").arg(choice.rowid));
    }
    return names;
}
}

void TestPickChoices::initTestCase()
{
    const QString path = m_dir.filePath("snippets.mdb");
    DatabaseFixture::createSnippetFile(path, {{"Select all", "SQL", "SELECT * FROM t;"},
                                              {"Reply template", "Mail", QStringLiteral("Merci pour votre réponse")},
                                              {"Loop", "C++", "for (auto &x : xs) {}"}});
    m_database.emplace(SnippetDatabase::open(path));
    m_database->integrityCheck().waitForResult();
}

void TestPickChoices::pagesThenSnippets_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withDatabase");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("everything") << "" << true
                                << QStringList{"page 1", "page 2", "page 3", "page 4", "page 5", "page 6",
                                               "snippet 1", "snippet 2", "snippet 3"};
    QTest::newRow("accents folded, pages and snippets") << "reponse" << true
                                                        << QStringList{"page 2", "snippet 2"};
    QTest::newRow("case") << "sql" << true << QStringList{"page 5", "snippet 1"};
    QTest::newRow("pages only without a database") << "e" << false
                                                   << QStringList{"page 1", "page 2", "page 5", "page 6"};
    QTest::newRow("nothing") << "zzz" << true << QStringList{};
}

void TestPickChoices::pagesThenSnippets()
{
    QFETCH(QString, typed);
    QFETCH(bool, withDatabase);
    QFETCH(QStringList, names);
    const PickChoices::List list =
        PickChoices::make(captions, withDatabase ? &*m_database : nullptr, SearchQuery(typed), 50, 100);
    QCOMPARE(shown(list), names);
    for (const PickChoices::Choice &choice : list.choices) {
        if (choice.kind == PickChoices::Choice::Kind::Page)
            QCOMPARE(choice.title, captions.at(choice.page - 1));
    }
}

void TestPickChoices::snippetsAreCountedAndLimited()
{
    const PickChoices::List list = PickChoices::make(captions, &*m_database, SearchQuery("o"), 1, 2);
    QCOMPARE(shown(list), (QStringList{"page 2", "page 5", "page 6", "snippet 1"}));
    QCOMPARE(list.snippetCount, 2);
    QVERIFY(list.countAtLeast);
    const PickChoices::Choice &snippet = list.choices.last();
    QCOMPARE(snippet.title, QStringLiteral("Select all"));
    QCOMPARE(snippet.code, QStringLiteral("SELECT * FROM t;"));
    QCOMPARE(snippet.excerpt.text.mid(snippet.excerpt.matchStart, snippet.excerpt.matchLength), QStringLiteral("O"));
}

void TestPickChoices::insertedAsTheCodeBoxGivesIt()
{
    QCOMPARE(PickChoices::insertionText(QStringLiteral("a\r\nb\rc\u00a0d\n\te")), QStringLiteral("a\nb\nc d\n\te"));
    QCOMPARE(PickChoices::insertionText(QStringLiteral("ünï 😀\n")), QStringLiteral("ünï 😀\n"));
}

QTEST_MAIN(TestPickChoices)
#include "test_pickchoices.moc"
