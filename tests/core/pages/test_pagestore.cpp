// SPDX-License-Identifier: GPL-3.0-or-later
// The six pages as the program holds them: read from their files in the
// background, a page asked for early read at once, the text as read
// becoming a document when one is needed, and files too large for a page
// left alone.
#include "core/pages/pagefiles.h"
#include "core/pages/pagestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
QByteArray pageRtf(int page)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                          "Page %1 {\\b bold} Gr\\'f6\\'dfe\\par second line\\par}")
        .arg(page)
        .toLatin1();
}

QString pageText(int page)
{
    return QStringLiteral("Page %1 bold Gr\u00f6\u00dfe\nsecond line").arg(page);
}
} // namespace

class TestPageStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void pageAskedForIsReadAtOnceTheOthersLater();
    void pagesAreReadInTheBackground();
    void pagesAskedForWhileTheThreadReads();
    void documentHoldsThePageAsRead();
    void oversizedFileIsLeftAlone();
    void goesWhileReading();

private:
    QString path(int page) const { return m_dir->filePath(QStringLiteral("Tab%1.txt").arg(page)); }
    void writePages();
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPageStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPageStore::writePages()
{
    for (int page = 1; page <= PageStore::pageCount; ++page) {
        QFile file(path(page));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pageRtf(page));
    }
}

void TestPageStore::pageAskedForIsReadAtOnceTheOthersLater()
{
    writePages();
    PageStore store;
    QSignalSpy loaded(&store, &PageStore::loaded);
    store.load(PageFiles(m_dir->path()));
    QCOMPARE(store.plainText(3), pageText(3));
    QVERIFY(!store.isLoaded());
    // Page 5 had not been read: its file going now is what its page shows.
    QVERIFY(QFile::remove(path(5)));
    store.readInBackground();
    QVERIFY(loaded.wait(10000));
    QVERIFY(store.isLoaded());
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(store.plainText(5), PageFiles::missingText());
    QCOMPARE(store.report().missing,
             QStringList{QStringLiteral("Unable to locate Text File 5 (%1)").arg(QDir::toNativeSeparators(path(5)))});
    QVERIFY(store.report().problems.isEmpty());
    QVERIFY(!store.isReadOnly(5));
}

void TestPageStore::pagesAreReadInTheBackground()
{
    writePages();
    PageStore store;
    QSignalSpy loaded(&store, &PageStore::loaded);
    store.load(PageFiles(m_dir->path()));
    store.readInBackground();
    QVERIFY(loaded.wait(10000));
    for (int page = 1; page <= PageStore::pageCount; ++page) {
        QCOMPARE(store.plainText(page), pageText(page));
        QVERIFY(!store.isReadOnly(page));
    }
    QCOMPARE(store.report().missing, QStringList());
    QCOMPARE(loaded.size(), 1);
}

void TestPageStore::pagesAskedForWhileTheThreadReads()
{
    // Pages large enough to be asked for while being read, or before.
    QList<QString> expected;
    for (int page = 1; page <= PageStore::pageCount; ++page) {
        QByteArray rtf = "{\\rtf1\\ansi ";
        QStringList lines;
        for (int line = 0; rtf.size() < (512 << 10); ++line) {
            lines << QStringLiteral("page %1 line %2").arg(page).arg(line);
            rtf += lines.last().toLatin1() + "\\par\n";
        }
        QFile file(path(page));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rtf + "}");
        expected << lines.join(QLatin1Char('\n'));
    }
    PageStore store;
    QSignalSpy loaded(&store, &PageStore::loaded);
    store.load(PageFiles(m_dir->path()));
    store.readInBackground();
    for (int page : {1, 6, 2, 5, 3, 4})
        QCOMPARE(store.plainText(page), expected.at(page - 1));
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.size(), 1);
}

void TestPageStore::documentHoldsThePageAsRead()
{
    writePages();
    PageStore store;
    store.load(PageFiles(m_dir->path()));
    QSignalSpy edited(&store, &PageStore::edited);
    QTextDocument *document = store.document(2);
    QCOMPARE(document->toPlainText(), pageText(2));
    QCOMPARE(document->blockCount(), 2);
    QTextCursor cursor(document);
    cursor.setPosition(8);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!document->isModified());
    QVERIFY(!document->isUndoAvailable());
    QCOMPARE(store.document(2), document); // made once
    QCOMPARE(edited.size(), 0);            // making it is no edit

    // From now on the page is the document.
    QTextCursor(document).insertText("New ");
    QCOMPARE(edited.size(), 1);
    QCOMPARE(store.plainText(2), QStringLiteral("New ") + pageText(2));
}

void TestPageStore::oversizedFileIsLeftAlone()
{
    writePages();
    {
        // Larger than a page may be (a sparse file: nothing is written).
        QFile file(path(3));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi huge");
        QVERIFY(file.resize(PageFiles::maxPageBytes + (qint64(1) << 20)));
    }
    const QDateTime modified = QFileInfo(path(3)).lastModified();
    PageStore store;
    QSignalSpy loaded(&store, &PageStore::loaded);
    store.load(PageFiles(m_dir->path()));
    store.readInBackground();
    QVERIFY(loaded.wait(10000));
    QCOMPARE(store.plainText(3), QString());
    QVERIFY(store.isReadOnly(3));
    QVERIFY(!store.isReadOnly(2));
    QCOMPARE(store.report().problems.size(), 1);
    const QString problem = store.report().problems.first();
    QVERIFY2(problem.contains(QDir::toNativeSeparators(path(3))), qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("17 MB")), qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("Page 3 stays empty and read-only")), qPrintable(problem));
    QCOMPARE(QFileInfo(path(3)).size(), PageFiles::maxPageBytes + (qint64(1) << 20));
    QCOMPARE(QFileInfo(path(3)).lastModified(), modified);
    QVERIFY(store.document(3)->isEmpty());
}

void TestPageStore::goesWhileReading()
{
    writePages();
    auto store = std::make_unique<PageStore>();
    store->load(PageFiles(m_dir->path()));
    store->readInBackground();
    store.reset(); // waits for the page being read, reads no more
    QVERIFY(QFile::exists(path(6)));
}

QTEST_MAIN(TestPageStore)
#include "test_pagestore.moc"
