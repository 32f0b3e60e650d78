// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/pagetextedit.h"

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
