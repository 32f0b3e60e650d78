// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

void centerForm(QWidget *window)
{
    if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int top = (area.height() - window->height()) / 2;
    const int left = (area.width() - window->width()) / 2;
    window->move(area.left() + qMax(0, left), area.top() + qMax(0, top));
}

} // namespace WindowPlacement
