// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/pagetextedit.h"

#include <QKeyEvent>
#include <QMimeData>

PageTextEdit::PageTextEdit(const QString &objectName, QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(objectName);
    setAcceptRichText(true);
    setLineWrapMode(QTextEdit::NoWrap);
    // The program's own pop-up menu, not Qt's edit menu: whoever shows the
    // box answers customContextMenuRequested.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setUndoRedoEnabled(false);
    setTabChangesFocus(false);
}

void PageTextEdit::showDocument(QTextDocument *document)
{
    setDocument(document);
    setUndoRedoEnabled(false);
}

bool PageTextEdit::isCommandKey(const QKeyEvent *key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) || key->matches(QKeySequence::Cut);
}

bool PageTextEdit::event(QEvent *event)
{
    // Not taken by the box: the window's shortcuts run the Edit commands.
    if (event->type() == QEvent::ShortcutOverride && isCommandKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QTextEdit::event(event);
}

void PageTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Tab moves on to the next control, Ctrl+Shift+Tab back; plain Tab
    // stays a tab character, as in any code editor.
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        // The box's own version refuses while Tab types tabs.
        QWidget::focusNextPrevChild(true);
        return;
    }
    if ((event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Tab)
        && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        QWidget::focusNextPrevChild(false);
        return;
    }
    // A command key no window command took (a box on its own, or Redo, which
    // the program does not have) does nothing rather than Qt's own version.
    if (isCommandKey(event)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}
bool PageTextEdit::hasUsableData(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

bool PageTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return hasUsableData(source) && QTextEdit::canInsertFromMimeData(source);
}

void PageTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!hasUsableData(source))
        return;
    QTextEdit::insertFromMimeData(source);
}
