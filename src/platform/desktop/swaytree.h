// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QString>

// The programs' windows in sway's layout tree (the answer to GET_TREE):
// every container that shows a program's surface, native Wayland
// ("xdg_shell") or X11 through XWayland ("xwayland"), on any output and
// workspace, the scratchpad included.
class SwayTree
{
public:
    struct Window
    {
        WindowId id = 0;       // sway's container id, what its commands take as con_id
        QString caption;       // the title
        qint64 pid = 0;        // the program's process
        WindowId x11Window = 0; // its X11 window under XWayland, else 0
        bool focused = false;
        QPoint position;       // its top left corner, sway's border and title bar included (as
                               // Qt's pos() includes a frame), in the layout's coordinates
    };

    // The window a container node (in the tree or in a window event) describes.
    static Window window(const QJsonObject &node);
    // Most recently focused first, as sway keeps them: at every level of the
    // tree the children in their focus order.
    static QList<Window> windows(const QJsonObject &root);
    // The one with the keyboard focus, if a program's window has it.
    static Window focused(const QJsonObject &root);
};
