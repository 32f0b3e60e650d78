// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/inputblocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    // Releases pass: a press made before the blocking began ends normally.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    case QEvent::Close:
        return event->spontaneous(); // the user closing a window, not the program
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(QWidget *allowed)
    : m_allowed(allowed)
{
    qApp->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    qApp->removeEventFilter(this);
}

bool InputBlocker::isAllowed(QObject *receiver) const
{
    if (!m_allowed)
        return false;
    // Widgets, and the actions and shortcuts that belong to them.
    for (QObject *object = receiver; object; object = object->parent()) {
        if (auto *widget = qobject_cast<QWidget *>(object))
            return widget->window() == m_allowed;
    }
    return false;
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    if (!isUserInput(event) || isAllowed(watched))
        return false;
    // Window-system windows pass the event on to their widgets, which are
    // judged there; everything else that takes user input is held off.
    if (watched->isWindowType())
        return false;
    if (event->type() == QEvent::Close)
        event->ignore();
    return true;
}
