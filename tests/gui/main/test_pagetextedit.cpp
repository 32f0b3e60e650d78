// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into a page while no program owns the X clipboard hands Qt's text
// control empty data; Qt 6.4 crashes there unless the page guards against it.
#include "gui/main/pagetextedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

class TestPageTextEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pasteWithNobodyOwningTheClipboard();
    void pasteStillWorks();
    void emptyDataIsRefused();
};

void TestPageTextEdit::pasteWithNobodyOwningTheClipboard()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    PageTextEdit page(QStringLiteral("RichTextBox1"));
    page.setPlainText(QStringLiteral("kept"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("x"));
    clipboard->clear(); // now nobody owns it
    QTRY_VERIFY(!clipboard->ownsClipboard());
    page.paste();
    QTest::keyClick(&page, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&page, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(page.toPlainText(), QStringLiteral("kept"));
}

void TestPageTextEdit::pasteStillWorks()
{
    PageTextEdit page(QStringLiteral("RichTextBox2"));
    page.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted äöü"));
    page.paste();
    QCOMPARE(page.toPlainText(), QStringLiteral("pasted äöü"));
}

void TestPageTextEdit::emptyDataIsRefused()
{
    QMimeData empty;
    QVERIFY(!PageTextEdit::hasUsableData(&empty));
    QVERIFY(!PageTextEdit::hasUsableData(nullptr));
    QMimeData text;
    text.setText(QStringLiteral("a"));
    QVERIFY(PageTextEdit::hasUsableData(&text));
}

QTEST_MAIN(TestPageTextEdit)
#include "test_pagetextedit.moc"
