// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/editcommands.h"

#include "platform/dialogs.h"
#include "platform/prompts.h"
#include "gui/main/pagetextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// Indent in pixels at 15 twips per pixel: 500 twips left, following lines
// 250 twips left of the first, 100 twips right.
constexpr qreal indentLeft = 500.0 / 15.0;
constexpr qreal indentFirstLine = -250.0 / 15.0;
constexpr qreal indentRight = 100.0 / 15.0;
}

EditCommands::EditCommands(Prompts &prompts, Dialogs &dialogs, std::function<Box(int)> box, QWidget *window,
                           QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
    , m_dialogs(dialogs)
    , m_box(std::move(box))
    , m_window(window)
{
}

int EditCommands::memberFor(int page)
{
    if (page >= 1 && page <= 6)
        return page;
    return page == 9 ? 9 : 0;
}

int EditCommands::slot(int member)
{
    return member == 9 ? 6 : member - 1;
}

void EditCommands::cut(int member)
{
    PageTextEdit *edit = m_box(member).edit;
    if (!edit->document()->isEmpty()) {
        m_undoCopies[std::size_t(slot(member))] = QTextDocumentFragment(edit->document());
        m_hasUndoCopy[std::size_t(slot(member))] = true;
    }
    // Acting on the box itself, whichever control has the focus.
    edit->cut();
}

void EditCommands::undo(int member)
{
    if (!m_hasUndoCopy[std::size_t(slot(member))]) {
        m_prompts.inform(Prompts::Icon::None, programTitle, tr("Unable to Undo."));
        return;
    }
    PageTextEdit *edit = m_box(member).edit;
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.insertFragment(m_undoCopies[std::size_t(slot(member))]);
    cursor.endEditBlock();
}

void EditCommands::copy(int member)
{
    PageTextEdit *edit = m_box(member).edit;
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    const QTextCursor cursor = edit->textCursor();
    clipboard->setText(cursor.hasSelection() ? cursor.selection().toPlainText() : edit->toPlainText());
    edit->setFocus();
}

void EditCommands::paste(int member)
{
    m_box(member).edit->paste();
}

void EditCommands::selectAll(int member)
{
    PageTextEdit *edit = m_box(member).edit;
    edit->selectAll();
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(edit->toPlainText());
    edit->setFocus();
}

void EditCommands::print(int member)
{
    PageTextEdit *edit = m_box(member).edit;
    const QTextCursor cursor = edit->textCursor();
    QPrinter printer;
    const auto choice = m_dialogs.choosePrinter(m_window, printer, cursor.hasSelection());
    if (!choice)
        return; // Cancel prints nothing
    if (choice->selectionOnly && cursor.hasSelection()) {
        QTextDocument selection;
        QTextCursor(&selection).insertFragment(cursor.selection());
        selection.print(&printer);
    } else {
        edit->document()->print(&printer);
    }
    m_window->activateWindow();
}

void EditCommands::font(int member)
{
    PageTextEdit *edit = m_box(member).edit;
    const QTextCharFormat current = edit->textCursor().charFormat();
    // Preset as the program always has: the selection's name and size, not
    // bold, not underlined; italic as chosen last time.
    QFont preset(current.font().family());
    preset.setPointSizeF(current.fontPointSize() > 0 ? current.fontPointSize() : edit->font().pointSizeF());
    preset.setBold(false);
    preset.setUnderline(false);
    preset.setItalic(m_lastItalic);
    const auto chosen = m_dialogs.chooseFont(m_window, preset);
    if (!chosen)
        return; // Cancel: nothing changes
    m_lastItalic = chosen->italic();
    QTextCharFormat format;
    format.setFontFamilies({chosen->family()});
    format.setFontWeight(chosen->bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chosen->italic());
    format.setFontUnderline(chosen->underline());
    format.setFontStrikeOut(chosen->strikeOut());
    format.setFontPointSize(chosen->pointSizeF());
    // The dialog has no colour choice, so the text keeps its colour.
    edit->mergeCurrentCharFormat(format);
    edit->setFocus();
}

void EditCommands::colour(int member)
{
    PageTextEdit *edit = m_box(member).edit;
    const QTextCharFormat current = edit->textCursor().charFormat();
    const QColor preset = current.foreground().style() != Qt::NoBrush ? current.foreground().color()
                                                                       : edit->palette().color(QPalette::Text);
    const auto chosen = m_dialogs.chooseColor(m_window, preset);
    if (!chosen)
        return; // Cancel: nothing changes
    QTextCharFormat format;
    format.setForeground(*chosen);
    edit->mergeCurrentCharFormat(format);
    edit->setFocus();
}

void EditCommands::indent(int member)
{
    PageTextEdit *edit = m_box(member).edit;
    QTextBlockFormat format;
    format.setLeftMargin(indentLeft);
    format.setTextIndent(indentFirstLine);
    format.setRightMargin(indentRight);
    edit->textCursor().mergeBlockFormat(format);
    edit->setFocus();
}

void EditCommands::showFontLabels(int member)
{
    const Box box = m_box(member);
    const QFont font = box.edit->currentFont();
    box.fontLabel->setText(font.family());
    box.sizeLabel->setText(QString::number(font.pointSizeF()));
}

void EditCommands::watchMouse(int member, QMenu *popup)
{
    m_popup = popup;
    PageTextEdit *edit = m_box(member).edit;
    // Asked for by the right button or the keyboard; the position is the
    // viewport's.
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint &position) {
        m_popup->popup(edit->viewport()->mapToGlobal(position));
    });
    QWidget *viewport = edit->viewport();
    viewport->setProperty("kodalinMember", member);
    viewport->installEventFilter(this);
}

bool EditCommands::eventFilter(QObject *watched, QEvent *event)
{
    const int member = watched->property("kodalinMember").toInt();
    if (member == 0)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease)
        showFontLabels(member);
    return QObject::eventFilter(watched, event);
}
