// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/captionmatcher.h"

int CaptionMatcher::rank(const QString &caption, const QString &text)
{
    if (text.isEmpty())
        return 0;
    if (caption.compare(text, Qt::CaseInsensitive) == 0)
        return 3;
    if (caption.startsWith(text, Qt::CaseInsensitive))
        return 2;
    return caption.endsWith(text, Qt::CaseInsensitive) ? 1 : 0;
}

WindowId CaptionMatcher::match(const QList<Window> &windows, const QString &text)
{
    WindowId best = 0;
    int bestRank = 0;
    for (const Window &window : windows) {
        const int found = rank(window.caption, text);
        if (found > bestRank) { // the first of each rank, topmost first
            best = window.id;
            bestRank = found;
        }
    }
    return best;
}
