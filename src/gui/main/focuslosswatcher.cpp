// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/focuslosswatcher.h"

#include <QEvent>
#include <QLineEdit>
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

void FocusLossWatcher::watchChange(QLineEdit *box, std::function<void()> onChangedAndLeft)
{
    auto *watcher = new FocusLossWatcher(box, std::move(onChangedAndLeft));
    watcher->m_box = box;
    watcher->m_textOnEntry = box->text();
}

bool FocusLossWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && m_box) {
        m_textOnEntry = m_box->text();
    } else if (event->type() == QEvent::FocusOut) {
        if (!m_box) {
            m_onFocusLost();
        } else if (m_box->text() != m_textOnEntry) {
            m_textOnEntry = m_box->text();
            m_onFocusLost();
        }
    }
    return QObject::eventFilter(watched, event);
}
