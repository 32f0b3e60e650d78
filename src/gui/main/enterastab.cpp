// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/enterastab.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void EnterAsTab::install(QWidget *box)
{
    box->installEventFilter(new EnterAsTab(box));
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            QCoreApplication::postEvent(watched, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
