#pragma once

#include <QString>

// Where insertions go: the Visual Basic environment in design mode, the
// other program the user chose, found by its window caption, or the window
// the user worked in last before turning to Kodalin.
struct InsertTarget
{
    static inline const QString visualBasicCaption = QStringLiteral("Microsoft Visual Basic [Design]");
    static inline const QString lastActiveName = QStringLiteral("Last active window");

    bool useVB = true;
    QString otherCaption; // the chosen program's caption text
    QString otherName;    // its display name
    bool useLastActive = false; // wins over the two above

    QString caption() const { return useVB ? visualBasicCaption : otherCaption; }
    // Alt+E, P opens Visual Basic's Edit menu and pastes; others paste on Ctrl+V.
    QString pasteKeys() const { return useVB && !useLastActive ? QStringLiteral("%EP") : QStringLiteral("^v"); }
    // What the bar's menu shows as the destination.
    QString destinationName() const { return useLastActive ? lastActiveName : otherName; }
};
