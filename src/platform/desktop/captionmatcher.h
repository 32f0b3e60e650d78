// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"

#include <QList>
#include <QString>

// Picks the window that AppActivate means by a caption text. Ignoring case: a
// caption equal to the text wins over one that starts with it, which wins
// over one that ends with it; within a rank the first listed (callers list
// the topmost first). An empty text matches nothing.
class CaptionMatcher
{
public:
    struct Window
    {
        WindowId id = 0;
        QString caption;
    };

    static WindowId match(const QList<Window> &windows, const QString &text);
    // How well a caption matches the text: 3 equal, 2 starts with it, 1 ends
    // with it, 0 not at all (also for an empty text).
    static int rank(const QString &caption, const QString &text);
};
