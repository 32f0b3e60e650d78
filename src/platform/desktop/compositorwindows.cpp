// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/compositorwindows.h"

#include <QGuiApplication>
#include <QWindow>

QWindow *CompositorWindows::ownQtWindow(WindowId window)
{
    for (QWindow *own : QGuiApplication::topLevelWindows()) {
        if (window && own->handle() && own->winId() == window)
            return own;
    }
    return nullptr;
}
