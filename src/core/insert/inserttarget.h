#pragma once

#include <QString>

// Where insertions go: the Visual Basic environment in design mode, or the
// other program the user chose, found by its window caption.
struct InsertTarget
{
    static inline const QString visualBasicCaption = QStringLiteral("Microsoft Visual Basic [Design]");

    bool useVB = true;
    QString otherCaption; // the chosen program's caption text
    QString otherName;    // its display name

    QString caption() const { return useVB ? visualBasicCaption : otherCaption; }
    // Alt+E, P opens Visual Basic's Edit menu and pastes; others paste on Ctrl+V.
    QString pasteKeys() const { return useVB ? QStringLiteral("%EP") : QStringLiteral("^v"); }
};
