// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf/rtfreader.h"
#include "programrun.h"
#include "gui/bar/buttonbar.h"
#include "core/settings/inisettingsstore.h"
#include "gui/main/mainstatusbar.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/textpage.h"

#include <QApplication>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

namespace {
struct Run : ProgramRun
{
    using ProgramRun::ProgramRun;
    PageTextEdit *page(int n) { return program.mainWindow()->pageBox(n); }
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}
} // namespace

class TestPageFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void freshFolderGetsEmptyPages();
    void onlyEditedPagesAreWritten();
    void formattingSurvivesSaveAndLoad();
    void writeProtectedPageKeepsItsFlag();
    void oneMissingPageFileAffectsOnlyItsPage();
    void placeholderNeverReplacesAFile();
    void unreadablePageFileIsShownReadOnly();
    void editDuringTheSaveStaysUnsaved();
    void damagedPageFileIsKept();
    void oversizedPageFileIsRefusedAndKept();
    void exitWhileThePagesAreReadLosesNothing();

private:
    QString path(int page) const { return m_dir->filePath(QStringLiteral("Tab%1.txt").arg(page)); }
    QString settings() const { return m_config->filePath("Kodalin.ini"); }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestPageFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<QTemporaryDir>();
}

void TestPageFiles::freshFolderGetsEmptyPages()
{
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    for (int page = 1; page <= 6; ++page) {
        QVERIFY(QFile::exists(path(page)));
        QVERIFY(contents(path(page)).startsWith("{\\rtf1"));
        QCOMPARE(run.page(page)->toPlainText(), QString());
    }
    QVERIFY(run.prompts.shown().isEmpty());
}

void TestPageFiles::onlyEditedPagesAreWritten()
{
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    QList<QByteArray> before;
    for (int page = 1; page <= 6; ++page)
        before << contents(path(page));

    run.page(2)->setPlainText("Second page\nwith two lines");
    QVERIFY(run.program.tracker().pageModified(2));

    QStringList listed;
    QTimer::singleShot(0, this, [&listed] {
        // Looked at while the window waits its three seconds.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmshowsave" && w->isVisible()) {
                auto *list = w->findChild<QListWidget *>("lstsavefile");
                for (int i = 0; i < list->count(); ++i)
                    listed << list->item(i)->text();
                listed << w->windowTitle();
            }
    });
    run.program.saveCommands().saveText();
    QCOMPARE(listed, (QStringList{"Text 2 ", "Saving Text Files"}));
    for (int page = 1; page <= 6; ++page) {
        if (page == 2)
            QVERIFY(contents(path(page)) != before.at(page - 1));
        else
            QCOMPARE(contents(path(page)), before.at(page - 1));
        QVERIFY(!run.program.tracker().pageModified(page));
    }
    QCOMPARE(run.program.tracker().textChanged(), 0);
    QCOMPARE(run.program.mainWindow()->statusPanels()->panelText(1), QStringLiteral("Kodalin"));
}

void TestPageFiles::formattingSurvivesSaveAndLoad()
{
    {
        Run run(settings(), m_dir->path());
        QVERIFY(run.start());
        PageTextEdit *box = run.page(4);
        QTextCursor cursor(box->document());
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontPointSize(14);
        bold.setFontFamilies({"DejaVu Serif"});
        cursor.insertText("Heavy ", bold);
        cursor.insertText("and plain äöü €", QTextCharFormat());
        run.program.saveCommands().saveText();
    }
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    PageTextEdit *box = run.page(4);
    QCOMPARE(box->toPlainText(), QStringLiteral("Heavy and plain äöü €"));
    QTextCursor cursor(box->document());
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(cursor.charFormat().fontPointSize(), 14.0);
    QCOMPARE(cursor.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    cursor.setPosition(10);
    QVERIFY(cursor.charFormat().fontWeight() != int(QFont::Bold));
    QCOMPARE(run.program.tracker().textChanged(), 0);
}

void TestPageFiles::writeProtectedPageKeepsItsFlag()
{
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    const QByteArray original = contents(path(3));
    QVERIFY(QFile::setPermissions(path(3), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    run.page(1)->setPlainText("one");
    run.page(3)->setPlainText("three");
    run.page(5)->setPlainText("five");

    run.program.saveCommands().saveText();
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().icon, Prompts::Icon::Exclamation);
    QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Error!"));
    QCOMPARE(run.prompts.shown().first().text, QStringLiteral("Error encountered during Text Save."));
    QCOMPARE(contents(path(3)), original);
    QVERIFY(contents(path(1)).contains("one"));
    QVERIFY(!contents(path(5)).contains("five")); // not reached
    QVERIFY(run.program.tracker().pageModified(3));
    QVERIFY(run.program.tracker().pageModified(5));
    // Still unsaved: the reminder stays and leaving the program would ask.
    QVERIFY(run.program.tracker().textChanged() > 0);
    QCOMPARE(run.program.mainWindow()->statusPanels()->panelText(1), QStringLiteral("Need to save: Text"));

    QVERIFY(QFile::setPermissions(path(3), QFile::ReadOwner | QFile::WriteOwner));
    run.program.saveCommands().saveText();
    QVERIFY(contents(path(3)).contains("three"));
    QVERIFY(contents(path(5)).contains("five"));
    QCOMPARE(run.program.tracker().textChanged(), 0);
}

void TestPageFiles::oneMissingPageFileAffectsOnlyItsPage()
{
    {
        Run first(settings(), m_dir->path());
        QVERIFY(first.start());
        for (int page = 1; page <= 6; ++page)
            first.page(page)->setPlainText(QStringLiteral("kept text of page %1").arg(page));
        first.program.saveCommands().saveText();
    }
    QVERIFY(QFile::remove(path(3)));
    const QByteArray page1Before = contents(path(1));

    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    for (int page = 1; page <= 6; ++page)
        QCOMPARE(run.page(page)->toPlainText(), page == 3 ? QStringLiteral("Unable to locate Text files.")
                                                          : QStringLiteral("kept text of page %1").arg(page));
    // One box that names the missing file.
    QCOMPARE(run.prompts.texts(),
             QStringList{QStringLiteral("Unable to locate Text File 3 (%1)").arg(QDir::toNativeSeparators(path(3)))});
    QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Kodalin"));
    // The rest of the load ran.
    QCOMPARE(run.program.mainWindow()->statusPanels()->panelText(3), QStringLiteral("Tab - 1"));
    QVERIFY(run.program.mainWindow()->statusPanels()->panelText(2).endsWith(" Records"));
    QCOMPARE(run.program.tracker().textChanged(), 0);

    // Typing into a good page and saving writes that page alone, whole.
    QTextCursor cursor(run.page(1)->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(" and more");
    run.program.saveCommands().saveText();
    QVERIFY(contents(path(1)) != page1Before);
    QCOMPARE(RtfReader::toPlainText(contents(path(1))), QStringLiteral("kept text of page 1 and more"));
    QVERIFY(!QFile::exists(path(3)));

    // The missing page takes new text and makes its file again.
    run.page(3)->setPlainText("page three anew");
    run.program.saveCommands().saveText();
    QCOMPARE(RtfReader::toPlainText(contents(path(3))), QStringLiteral("page three anew"));
}

void TestPageFiles::placeholderNeverReplacesAFile()
{
    {
        Run first(settings(), m_dir->path());
        QVERIFY(first.start());
    }
    QVERIFY(QFile::remove(path(5)));
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    // The file comes back (restored by the user) while the page shows the
    // placeholder, and the page is flagged as edited.
    const QByteArray restored("{\\rtf1\\ansi restored by hand\\par}");
    write(path(5), restored);
    run.page(5)->setPlainText(QStringLiteral("Unable to locate Text files."));
    QVERIFY(run.program.tracker().pageModified(5));
    run.program.saveCommands().saveText();
    QCOMPARE(contents(path(5)), restored);
    QVERIFY(!run.program.tracker().pageModified(5));
}

void TestPageFiles::unreadablePageFileIsShownReadOnly()
{
    {
        Run first(settings(), m_dir->path());
        QVERIFY(first.start());
    }
    // A folder where the file belongs cannot be read, by root neither.
    QVERIFY(QFile::remove(path(2)));
    QVERIFY(QDir(m_dir->path()).mkdir("Tab2.txt"));
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().icon, Prompts::Icon::Exclamation);
    QVERIFY(run.prompts.texts().first().contains(QDir::toNativeSeparators(path(2))));
    QVERIFY(run.prompts.texts().first().contains("Page 2 is shown read-only"));
    QVERIFY(run.page(2)->isReadOnly());
    QVERIFY(!run.page(1)->isReadOnly());
    QVERIFY(QFileInfo(path(2)).isDir());
}

void TestPageFiles::editDuringTheSaveStaysUnsaved()
{
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    run.page(2)->setPlainText("written");
    // Typed while "Saving Text Files" is shown.
    QTimer::singleShot(0, this, [&run] {
        QTextCursor cursor(run.page(2)->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(" and typed later");
        run.page(4)->setPlainText("page four, typed during the save");
    });
    run.program.saveCommands().saveText();
    QCOMPARE(RtfReader::toPlainText(contents(path(2))), QStringLiteral("written"));
    QVERIFY(run.program.tracker().pageModified(2));
    QVERIFY(run.program.tracker().pageModified(4));
    QVERIFY(run.program.tracker().textChanged() > 0);
    QCOMPARE(run.program.mainWindow()->statusPanels()->panelText(1), QStringLiteral("Need to save: Text"));

    // The next save writes it.
    run.program.saveCommands().saveText();
    QCOMPARE(RtfReader::toPlainText(contents(path(2))), QStringLiteral("written and typed later"));
    QCOMPARE(RtfReader::toPlainText(contents(path(4))), QStringLiteral("page four, typed during the save"));
    QCOMPARE(run.program.tracker().textChanged(), 0);
}

void TestPageFiles::damagedPageFileIsKept()
{
    {
        Run first(settings(), m_dir->path());
        QVERIFY(first.start());
    }
    const QByteArray damaged("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Kept text\\par and more {\\b bold");
    write(path(2), damaged);
    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    QVERIFY(run.page(2)->toPlainText().startsWith("Kept text"));
    QCOMPARE(run.prompts.shown().size(), 1);
    QVERIFY(run.prompts.texts().first().contains("is damaged"));
    const QStringList kept = QDir(m_dir->path()).entryList({"Tab2.txt.damaged-*"});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(contents(m_dir->filePath(kept.first())), damaged);
}

void TestPageFiles::oversizedPageFileIsRefusedAndKept()
{
    {
        Run first(settings(), m_dir->path());
        QVERIFY(first.start());
    }
    // 100 MB (a sparse file: nothing of it is written here).
    const qint64 size = qint64(100) << 20;
    {
        QFile file(path(3));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi a page of notes kept for years");
        QVERIFY(file.resize(size));
    }
    const QByteArray start = contents(path(3)).left(64);
    const QDateTime modified = QFileInfo(path(3)).lastModified();
    const auto untouched = [&] {
        return QFileInfo(path(3)).size() == size && QFileInfo(path(3)).lastModified() == modified
               && contents(path(3)).left(64) == start;
    };

    Run run(settings(), m_dir->path());
    QVERIFY(run.start());
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().icon, Prompts::Icon::Exclamation);
    const QString text = run.prompts.texts().first();
    QVERIFY2(text.contains(QDir::toNativeSeparators(path(3))), qPrintable(text));
    QVERIFY2(text.contains("100 MB"), qPrintable(text));
    // Nothing of it is shown, and the page takes no typing.
    QVERIFY(run.page(3)->toPlainText().isEmpty());
    QVERIFY(run.page(3)->isReadOnly());
    QVERIFY(run.program.pages().plainText(3).isEmpty());

    // Saving the other pages and leaving leave it as it was.
    run.page(1)->setPlainText("one");
    run.program.saveCommands().saveText();
    QCOMPARE(RtfReader::toPlainText(contents(path(1))), QStringLiteral("one"));
    QVERIFY(untouched());
    run.program.buttonBar()->action("mnuFileExit")->trigger();
    QCOMPARE(run.terminator.count(), 1);
    QVERIFY(untouched());
}

void TestPageFiles::exitWhileThePagesAreReadLosesNothing()
{
    {
        Run first(settings(), m_dir->path());
        QVERIFY(first.start());
        for (int page = 1; page <= 6; ++page)
            first.page(page)->setPlainText(QStringLiteral("kept text of page %1").arg(page));
        first.program.saveCommands().saveText();
    }
    QList<QByteArray> before;
    for (int page = 1; page <= 6; ++page)
        before << contents(path(page));
    Run run(settings(), m_dir->path());
    QVERIFY(run.program.main()); // the bar is up, the pages not read yet
    QVERIFY(!run.program.pages().isLoaded());
    run.program.buttonBar()->action("mnuFileExit")->trigger();
    QCOMPARE(run.terminator.count(), 1);
    QVERIFY(run.prompts.shown().isEmpty());
    for (int page = 1; page <= 6; ++page)
        QCOMPARE(contents(path(page)), before.at(page - 1));
    QCOMPARE(QDir(m_dir->path()).entryList({"*.recovery"}), QStringList());
}

QTEST_MAIN(TestPageFiles)
#include "test_pagefiles.moc"
