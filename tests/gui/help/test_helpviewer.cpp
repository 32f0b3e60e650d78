// SPDX-License-Identifier: GPL-3.0-or-later
// Help requests by command and topic number, the finder's word search, and
// the pages themselves: every page loads, and every link between pages leads
// to a page that exists.
#include "platform/runtimeerror.h"
#include "gui/help/helplibrary.h"
#include "gui/help/helpviewer.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

class TestHelpViewer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void requestOpensPage_data();
    void requestOpensPage();
    void finderFocusesSearchAndKeepsPage();
    void badRequestsRaiseErrorFive_data();
    void badRequestsRaiseErrorFive();
    void searchFindsPagesByWord_data();
    void searchFindsPagesByWord();
    void typingAndEnterOpenFirstMatch();
    void pagesHaveTitlesAndLinksResolve();
};

void TestHelpViewer::requestOpensPage_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("titleWord");
    QTest::newRow("contents") << HelpCommand::Contents << 0 << "index.html" << "Contents";
    QTest::newRow("contents ignores a topic") << HelpCommand::Contents << 25 << "index.html" << "Contents";
    QTest::newRow("DataBase page") << HelpCommand::Topic << HelpTopic::DataBase << "database.html" << "DataBase";
    QTest::newRow("pick lists") << HelpCommand::Topic << HelpTopic::PickLists << "picklists.html" << "Pick lists";
    QTest::newRow("find") << HelpCommand::Topic << HelpTopic::Find << "find.html" << "Finding";
    QTest::newRow("maintenance") << HelpCommand::Topic << HelpTopic::Maintenance << "maintenance.html" << "maintenance";
}

void TestHelpViewer::requestOpensPage()
{
    QFETCH(int, command);
    QFETCH(int, topic);
    QFETCH(QString, file);
    QFETCH(QString, titleWord);
    HelpViewer viewer;
    // A page shown before must not stay: the request replaces it.
    viewer.request(HelpCommand::Topic, topic == HelpTopic::Find ? HelpTopic::DataBase : HelpTopic::Find);
    viewer.hide();
    viewer.request(command, topic);
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.currentPage(), HelpLibrary::urlOf(file));
    QVERIFY2(viewer.currentTitle().contains(titleWord, Qt::CaseInsensitive), qPrintable(viewer.currentTitle()));
    QVERIFY(viewer.windowTitle().contains(viewer.currentTitle()));
    QVERIFY(viewer.browser()->toPlainText().size() > 200);
}

void TestHelpViewer::finderFocusesSearchAndKeepsPage()
{
    HelpViewer viewer;
    viewer.request(HelpCommand::Finder);
    QCOMPARE(viewer.currentPage(), HelpLibrary::contentsUrl()); // something to read beside the list
    QTRY_VERIFY(viewer.searchBox()->hasFocus());
    QCOMPARE(viewer.topicList()->count(), viewer.library().pages().size());

    viewer.request(HelpCommand::Topic, HelpTopic::Find);
    viewer.searchBox()->setText(QStringLiteral("backup"));
    viewer.request(HelpCommand::Finder);
    QCOMPARE(viewer.currentPage(), HelpLibrary::urlOf(QStringLiteral("find.html")));
    QCOMPARE(viewer.searchBox()->selectedText(), QStringLiteral("backup")); // typing replaces the old words
}

void TestHelpViewer::badRequestsRaiseErrorFive_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("topic");
    QTest::newRow("topic 0") << HelpCommand::Topic << 0;
    QTest::newRow("unknown topic") << HelpCommand::Topic << 99;
    QTest::newRow("unknown command") << 3 << 2;
}

void TestHelpViewer::badRequestsRaiseErrorFive()
{
    QFETCH(int, command);
    QFETCH(int, topic);
    HelpViewer viewer;
    viewer.request(HelpCommand::Topic, HelpTopic::PickLists);
    try {
        viewer.request(command, topic);
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), ErrorNumber::InvalidCall);
        QVERIFY(!error.description().isEmpty());
    }
    QCOMPARE(viewer.currentPage(), HelpLibrary::urlOf(QStringLiteral("picklists.html")));
}

void TestHelpViewer::searchFindsPagesByWord_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");    // the best match
    QTest::addColumn<QString>("included"); // also listed
    QTest::addColumn<QString>("excluded"); // not listed
    QTest::newRow("title word first") << "wildcards" << "find.html" << "" << "events.html";
    QTest::newRow("case ignored") << "CKODALIN" << "maintenance.html" << "files.html" << "find.html";
    QTest::newRow("all words needed") << "event counter" << "events.html" << "" << "database.html";
    QTest::newRow("caption rule") << "caption" << "target.html" << "troubleshooting.html" << "maintenance.html";
    QTest::newRow("settings file") << "Kodalin.ini" << "files.html" << "" << "events.html";
}

void TestHelpViewer::searchFindsPagesByWord()
{
    QFETCH(QString, query);
    QFETCH(QString, first);
    QFETCH(QString, included);
    QFETCH(QString, excluded);
    HelpViewer viewer;
    viewer.search(query);
    QStringList files;
    for (int i = 0; i < viewer.topicList()->count(); ++i)
        files.append(viewer.topicList()->item(i)->data(Qt::UserRole).toString());
    QVERIFY2(!files.isEmpty(), qPrintable(query));
    QCOMPARE(files.first(), first);
    if (!included.isEmpty())
        QVERIFY2(files.contains(included), qPrintable(files.join(QLatin1Char(' '))));
    QVERIFY2(!files.contains(excluded), qPrintable(files.join(QLatin1Char(' '))));
    QCOMPARE(viewer.searchBox()->text(), query);
}

void TestHelpViewer::typingAndEnterOpenFirstMatch()
{
    HelpViewer viewer;
    viewer.request(HelpCommand::Finder);
    QTest::keyClicks(viewer.searchBox(), QStringLiteral("pick list"));
    QVERIFY(viewer.topicList()->count() >= 1);
    QCOMPARE(viewer.topicList()->item(0)->data(Qt::UserRole).toString(), QStringLiteral("picklists.html"));
    QTest::keyClick(viewer.searchBox(), Qt::Key_Return);
    QCOMPARE(viewer.currentPage(), HelpLibrary::urlOf(QStringLiteral("picklists.html")));

    viewer.searchBox()->clear();
    QTest::keyClicks(viewer.searchBox(), QStringLiteral("xyzzyq"));
    QCOMPARE(viewer.topicList()->count(), 1);
    QVERIFY(viewer.topicList()->item(0)->data(Qt::UserRole).toString().isEmpty());
    QTest::keyClick(viewer.searchBox(), Qt::Key_Return);
    QCOMPARE(viewer.currentPage(), HelpLibrary::urlOf(QStringLiteral("picklists.html")));
}

void TestHelpViewer::pagesHaveTitlesAndLinksResolve()
{
    const HelpLibrary library;
    QCOMPARE(library.pages().first().file, QStringLiteral("index.html"));
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
    QStringList linked;
    for (const HelpLibrary::Page &page : library.pages()) {
        QVERIFY2(page.title != page.file, qPrintable(page.file + QStringLiteral(" has no title")));
        QFile file(QStringLiteral(":/help/") + page.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(library.pageForFile(target), qPrintable(page.file + QStringLiteral(" links to ") + target));
            linked.append(target);
        }
    }
    // Every page can be reached from some other page.
    for (const HelpLibrary::Page &page : library.pages())
        QVERIFY2(page.file == QLatin1String("index.html") || linked.contains(page.file), qPrintable(page.file));
}

QTEST_MAIN(TestHelpViewer)
#include "test_helpviewer.moc"
