// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/focuslosswatcher.h"

#include <QEvent>
#include <QWidget>

FocusLossWatcher::FocusLossWatcher(QWidget *widget, std::function<void()> onFocusLost)
    : QObject(widget)
    , m_onFocusLost(std::move(onFocusLost))
{
    widget->installEventFilter(this);
}

void FocusLossWatcher::watch(QWidget *widget, std::function<void()> onFocusLost)
{
    new FocusLossWatcher(widget, std::move(onFocusLost));
}

bool FocusLossWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        m_onFocusLost();
    return QObject::eventFilter(watched, event);
}
