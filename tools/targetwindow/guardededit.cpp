// SPDX-License-Identifier: GPL-3.0-or-later
#include "guardededit.h"

#include <QMimeData>

bool GuardedEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void GuardedEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return; // an empty clipboard: nothing to paste, and Qt would crash
    // Fetch once and insert from our own copy: every further look at source
    // asks the clipboard owner again, and once the owner has cleared the
    // clipboard Qt 6.4 deletes source under our feet.
    const QString text = source->text();
    Q_EMIT received();
    if (m_replacing)
        selectAll();
    QMimeData copy;
    copy.setText(text);
    QPlainTextEdit::insertFromMimeData(&copy);
    Q_EMIT pasted(text);
}
