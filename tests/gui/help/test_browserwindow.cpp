// SPDX-License-Identifier: GPL-3.0-or-later
// The web browser window: its own pages, the toolbar keys, the caption
// timer, the menus, and the hand-off of everything else to the desktop's
// browser.
#include "gui/help/browserview.h"
#include "gui/help/browserwindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QUrlQuery>

namespace {
// A browser window whose desktop hand-offs are recorded.
struct Fixture
{
    BrowserWindow window;
    QList<QUrl> opened;
    bool openWorks = true;

    Fixture()
    {
        window.setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return openWorks;
        });
    }
    QString source() const { return window.view()->source().toString(); }
};

QAction *menuEntry(QWidget &window, const char *name)
{
    return window.findChild<QAction *>(QString::fromLatin1(name));
}
} // namespace

class TestBrowserWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadOpensStartingAddress();
    void toolbarKeys();
    void navigationKeys();
    void handsWebAddressesToDesktop_data();
    void handsWebAddressesToDesktop();
    void searchAndWebLinksGoToDesktop();
    void menusAndAddressBox();
    void closeUnloadsAndOpenAtReloads();
};

void TestBrowserWindow::loadOpensStartingAddress()
{
    Fixture f;
    QCOMPARE(f.window.objectName(), QStringLiteral("frmBrowser"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Kodalin   Web Browser"));
    f.window.setStartingAddress(BrowserWindow::faqAddress);
    f.window.show();
    QCOMPARE(f.source(), BrowserWindow::faqAddress);
    QCOMPARE(f.window.addressBox()->currentText(), BrowserWindow::faqAddress);
    QCOMPARE(f.window.addressBox()->findText(BrowserWindow::faqAddress), 0);
    QVERIFY(f.window.captionTimer().isActive());
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Kodalin FAQ's"));
    f.window.timerTick(); // not busy: the timer stops, the caption names the page
    QVERIFY(!f.window.captionTimer().isActive());
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Kodalin FAQ's"));
    QVERIFY(f.opened.isEmpty());
}

void TestBrowserWindow::toolbarKeys()
{
    BrowserWindow window;
    QCOMPARE(window.toolBar()->objectName(), QStringLiteral("tbToolBar"));
    const QStringList keys{"Back", "Forward", "Stop", "Refresh", "Home", "Search"};
    QStringList found;
    for (QAction *action : window.toolBar()->actions())
        found.append(action->data().toString());
    QCOMPARE(found, keys);
    for (const QString &key : keys)
        QCOMPARE(window.toolbarButton(key)->toolTip(), key == QLatin1String("Search") ? QStringLiteral("Search the Internet") : key);
}

void TestBrowserWindow::navigationKeys()
{
    Fixture f;
    f.window.setStartingAddress(BrowserWindow::faqAddress);
    f.window.show();
    f.window.toolbarButton(QStringLiteral("Home"))->trigger();
    QCOMPARE(f.source(), BrowserWindow::homeAddress);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Kodalin Home"));
    QVERIFY(f.window.captionTimer().isActive());
    f.window.toolbarButton(QStringLiteral("Back"))->trigger();
    QCOMPARE(f.source(), BrowserWindow::faqAddress);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Kodalin FAQ's"));
    f.window.toolbarButton(QStringLiteral("Forward"))->trigger();
    QCOMPARE(f.source(), BrowserWindow::homeAddress);
    f.window.toolbarButton(QStringLiteral("Refresh"))->trigger();
    QCOMPARE(f.source(), BrowserWindow::homeAddress);
    f.window.setWindowTitle(QStringLiteral("Working..."));
    f.window.toolbarButton(QStringLiteral("Stop"))->trigger();
    QVERIFY(!f.window.captionTimer().isActive());
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Kodalin Home"));
    QVERIFY(f.opened.isEmpty());
}

void TestBrowserWindow::handsWebAddressesToDesktop_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("https") << "https://www.qt.io/download" << QUrl("https://www.qt.io/download");
    QTest::newRow("http") << "http://example.org" << QUrl("http://example.org");
    QTest::newRow("host name") << "sqlite.org" << QUrl("https://sqlite.org");
    QUrl search(BrowserWindow::searchAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), QStringLiteral("qt text browser"));
    search.setQuery(query);
    QTest::newRow("words are searched") << "qt text browser" << search;
}

void TestBrowserWindow::handsWebAddressesToDesktop()
{
    QFETCH(QString, typed);
    QFETCH(QUrl, expected);
    Fixture f;
    f.window.setStartingAddress(BrowserWindow::homeAddress);
    f.window.show();
    QLineEdit *edit = f.window.addressBox()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f.opened, QList<QUrl>{expected});
    QCOMPARE(f.source(), BrowserWindow::homeAddress); // nothing from the web is shown here
    QCOMPARE(f.window.addressBox()->count(), 1);      // Enter adds nothing to the list
}

void TestBrowserWindow::searchAndWebLinksGoToDesktop()
{
    Fixture f;
    f.openWorks = false; // a failing desktop browser is no error of ours
    f.window.setStartingAddress(BrowserWindow::productAddress);
    f.window.show();
    f.window.toolbarButton(QStringLiteral("Search"))->trigger();
    QCOMPARE(f.opened, QList<QUrl>{QUrl(BrowserWindow::searchAddress)});
    Q_EMIT f.window.view()->anchorClicked(QUrl(QStringLiteral("https://www.gtk.org/")));
    QCOMPARE(f.opened.size(), 2);
    QCOMPARE(f.opened.last(), QUrl(QStringLiteral("https://www.gtk.org/")));
    Q_EMIT f.window.view()->anchorClicked(QUrl(BrowserWindow::faqAddress));
    QCOMPARE(f.source(), BrowserWindow::faqAddress); // own pages stay here
    QCOMPARE(f.window.addressBox()->currentText(), BrowserWindow::faqAddress);
    f.window.navigate(QStringLiteral("kodalin:nosuchpage"));
    QCOMPARE(f.source(), BrowserWindow::faqAddress);
    QCOMPARE(f.opened.size(), 2);
}

void TestBrowserWindow::menusAndAddressBox()
{
    Fixture f;
    f.window.show();
    QVERIFY(f.source().isEmpty()); // no starting address: nothing loaded
    QVERIFY(menuEntry(f.window, "mnuorvanecont"));
    const struct
    {
        const char *entry;
        QString address;
        QString title;
    } pages[] = {{"mnuwebfaq", BrowserWindow::faqAddress, "Kodalin FAQ's"},
                 {"mnukodalin", BrowserWindow::productAddress, "Kodalin's Web Page"},
                 {"mnuorvanehome", BrowserWindow::homeAddress, "Kodalin Home"}};
    for (const auto &page : pages) {
        menuEntry(f.window, page.entry)->trigger();
        QCOMPARE(f.window.addressBox()->currentText(), page.address);
        QCOMPARE(f.source(), page.address);
        QCOMPARE(f.window.windowTitle(), page.title);
    }
    // An address picked from the list.
    f.window.addressBox()->addItem(BrowserWindow::productAddress);
    f.window.addressBox()->setCurrentIndex(f.window.addressBox()->count() - 1);
    Q_EMIT f.window.addressBox()->activated(f.window.addressBox()->count() - 1);
    QCOMPARE(f.source(), BrowserWindow::productAddress);
    QVERIFY(f.window.captionTimer().isActive());
    QVERIFY(f.opened.isEmpty());
}

void TestBrowserWindow::closeUnloadsAndOpenAtReloads()
{
    Fixture f;
    f.window.openAt(BrowserWindow::faqAddress);
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.source(), BrowserWindow::faqAddress);
    f.window.openAt(BrowserWindow::productAddress); // already open: goes there
    QCOMPARE(f.source(), BrowserWindow::productAddress);

    menuEntry(f.window, "mnuclose")->trigger();
    QVERIFY(!f.window.isVisible());
    QVERIFY(!f.window.isLoaded());
    QVERIFY(!f.window.captionTimer().isActive());
    f.window.openAt(BrowserWindow::homeAddress);
    QCOMPARE(f.source(), BrowserWindow::homeAddress);
    QCOMPARE(f.window.startingAddress(), BrowserWindow::homeAddress);
}

QTEST_MAIN(TestBrowserWindow)
#include "test_browserwindow.moc"
