// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"
#include "programrun.h"
#include "gui/database/databasepage.h"
#include "gui/main/editcommands.h"
#include "gui/main/mainmenus.h"
#include "gui/main/maintoolbar.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/textpage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

class TestEditCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void undoRestoresTheTextBeforeTheLastCut();
    void copyAndSelectAll();
    void commandsFollowThePageShowing();
    void indentDoesNotAccumulate();
    void fontDialogPresetAndCancel();
    void printsSelectionOrWholeText_data();
    void printsSelectionOrWholeText();
    void rightClickOpensTheProgramsPopup_data();
    void rightClickOpensTheProgramsPopup();

private:
    PageTextEdit *box(int page) { return m_run->program.mainWindow()->pageBox(page); }
    EditCommands *edit() { return m_run->program.mainWindow()->editCommands(); }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramRun> m_run;
};

void TestEditCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_run = std::make_unique<ProgramRun>(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(m_run->start());
}

void TestEditCommands::cleanup()
{
    m_run.reset();
}

void TestEditCommands::undoRestoresTheTextBeforeTheLastCut()
{
    PageTextEdit *page = box(2);
    edit()->undo(2);
    QCOMPARE(m_run->prompts.texts(), QStringList{"Unable to Undo."});

    QTextCursor cursor(page->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("Bold", bold);
    cursor.insertText(" and more words", QTextCharFormat());
    cursor.setPosition(4);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    page->setTextCursor(cursor);
    edit()->cut(2);
    QCOMPARE(page->toPlainText(), QStringLiteral("Bold more words"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral(" and"));
    page->moveCursor(QTextCursor::End);
    page->insertPlainText(" typed later");
    edit()->paste(2); // a paste takes no undo copy

    edit()->undo(2);
    QCOMPARE(page->toPlainText(), QStringLiteral("Bold and more words"));
    QTextCursor check(page->document());
    check.setPosition(2);
    QCOMPARE(check.charFormat().fontWeight(), int(QFont::Bold)); // formatting comes back too
    edit()->undo(2); // again: the same text
    QCOMPARE(page->toPlainText(), QStringLiteral("Bold and more words"));
}

void TestEditCommands::copyAndSelectAll()
{
    PageTextEdit *page = box(4);
    page->setPlainText("first line\nsecond line");
    edit()->copy(4);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("first line\nsecond line"));

    QTextCursor cursor = page->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(16, QTextCursor::KeepAnchor);
    page->setTextCursor(cursor);
    edit()->copy(4);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("line\nsecon"));

    edit()->selectAll(4);
    QCOMPARE(page->textCursor().selectedText().size(), page->toPlainText().size());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("first line\nsecond line"));
}

void TestEditCommands::commandsFollowThePageShowing()
{
    MainWindow *window = m_run->program.mainWindow();
    box(4)->setPlainText("page four");
    control<PageTextEdit>(window->databasePageWidget(), "RichTextBox8")->setPlainText("code box");
    QApplication::clipboard()->setText("before");

    window->selectTab(7); // Set-Up: nothing happens
    window->menus()->action("mnueditcopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    window->selectTab(4);
    window->menus()->action("mnueditcopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("page four"));

    window->selectTab(9);
    window->toolbar()->buttonByKey("Print")->setEnabled(true);
    window->menus()->action("mnupopcopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("code box"));

    // The toolbar's undo on page 2 is page 2's undo.
    window->selectTab(2);
    window->toolbar()->buttonByKey("Undo")->trigger();
    QCOMPARE(m_run->prompts.texts(), QStringList{"Unable to Undo."});
}

void TestEditCommands::indentDoesNotAccumulate()
{
    PageTextEdit *page = box(1);
    page->setPlainText("a paragraph");
    m_run->program.mainWindow()->textPage(1)->indentButton()->click();
    m_run->program.mainWindow()->textPage(1)->indentButton()->click();
    const QTextBlockFormat format = page->document()->firstBlock().blockFormat();
    QCOMPARE(format.leftMargin() * 15, 500.0);
    QCOMPARE(format.textIndent() * 15, -250.0);
    QCOMPARE(format.rightMargin() * 15, 100.0);
}

void TestEditCommands::fontDialogPresetAndCancel()
{
    PageTextEdit *page = box(3);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontUnderline(true);
    bold.setFontFamilies({"DejaVu Sans"});
    bold.setFontPointSize(15);
    QTextCursor(page->document()).insertText("heavy", bold);
    page->selectAll();

    m_run->program.mainWindow()->textPage(3)->fontButton()->click(); // Cancel
    QCOMPARE(m_run->dialogs.fontPresets.size(), 1);
    const QFont preset = m_run->dialogs.fontPresets.first();
    QCOMPARE(preset.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(preset.pointSizeF(), 15.0);
    QVERIFY(!preset.bold());
    QVERIFY(!preset.underline());
    QVERIFY(page->textCursor().charFormat().fontUnderline()); // unchanged

    QFont chosen("DejaVu Serif");
    chosen.setPointSize(20);
    chosen.setItalic(true);
    m_run->dialogs.fonts.push_back(chosen);
    m_run->program.mainWindow()->textPage(3)->fontButton()->click();
    const QTextCharFormat applied = page->textCursor().charFormat();
    QCOMPARE(applied.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    QCOMPARE(applied.fontPointSize(), 20.0);
    QVERIFY(applied.fontItalic());
    QVERIFY(applied.fontWeight() != int(QFont::Bold));

    // Italic is kept for the next use of the dialog.
    m_run->program.mainWindow()->textPage(3)->fontButton()->click();
    QVERIFY(m_run->dialogs.fontPresets.last().italic());
}

void TestEditCommands::printsSelectionOrWholeText_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("printed"); // followed by the page number
    QTest::newRow("whole text") << false << false << "Alpha Beta Gamma 1";
    QTest::newRow("selection") << true << false << "Beta 1";
    QTest::newRow("cancel prints nothing") << true << true << "";
}

void TestEditCommands::printsSelectionOrWholeText()
{
    QFETCH(bool, select);
    QFETCH(bool, cancel);
    QFETCH(QString, printed);
    PageTextEdit *page = box(5);
    page->setPlainText("Alpha Beta Gamma");
    if (select) {
        QTextCursor cursor = page->textCursor();
        cursor.setPosition(6);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        page->setTextCursor(cursor);
    }
    const QString pdf = m_dir->filePath("printed.pdf");
    m_run->dialogs.printFile = pdf;
    if (!cancel)
        m_run->dialogs.printChoices.push_back(Dialogs::PrintChoice{select});
    edit()->print(5);
    QCOMPARE(m_run->dialogs.printSelectionOffered, QList<bool>{select});
    if (cancel) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QProcess toText;
    toText.start("pdftotext", {pdf, "-"});
    QVERIFY(toText.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(toText.readAllStandardOutput()).simplified(), printed);
}

void TestEditCommands::rightClickOpensTheProgramsPopup_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("text page") << 3;
    QTest::newRow("database code box") << 9;
}

void TestEditCommands::rightClickOpensTheProgramsPopup()
{
    QFETCH(int, tab);
    MainWindow *window = m_run->program.mainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->selectTab(tab);
    QWidget *viewport =
        (tab == 9 ? control<PageTextEdit>(window->databasePageWidget(), "RichTextBox8") : box(tab))->viewport();
    QVERIFY(viewport->isVisible());

    // Whatever menu opens is noted and closed: Qt's own would otherwise wait
    // in a loop of its own.
    QPointer<QWidget> opened;
    QTimer::singleShot(0, this, [&opened] {
        opened = QApplication::activePopupWidget();
        if (opened)
            opened->close();
    });
    // Through the window, as the display delivers it: the press and then
    // the context-menu request Qt derives from it.
    const QPoint inWindow = viewport->mapTo(window, viewport->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, inWindow);
    QTRY_VERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("popup"));
    QVERIFY(static_cast<QMenu *>(opened.data())->actions().contains(window->menus()->action("mnupopinsert")));
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, inWindow);
}

QTEST_MAIN(TestEditCommands)
#include "test_editcommands.moc"
