// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/captionmatcher.h"

WindowId CaptionMatcher::match(const QList<Window> &windows, const QString &text)
{
    if (text.isEmpty())
        return 0;
    WindowId startsWith = 0;
    WindowId endsWith = 0;
    for (const Window &window : windows) {
        if (window.caption.compare(text, Qt::CaseInsensitive) == 0)
            return window.id;
        if (!startsWith && window.caption.startsWith(text, Qt::CaseInsensitive))
            startsWith = window.id;
        if (!endsWith && window.caption.endsWith(text, Qt::CaseInsensitive))
            endsWith = window.id;
    }
    return startsWith ? startsWith : endsWith;
}
