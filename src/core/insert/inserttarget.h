// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/insert/pastekeys.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class SettingsValues;

// Where insertions go: the Visual Basic environment in design mode, the
// other program the user chose, found by its window caption, or the window
// the user worked in last before turning to Kodalin.
struct InsertTarget
{
    Q_DECLARE_TR_FUNCTIONS(InsertTarget)

public:
    static inline const QString visualBasicCaption = QStringLiteral("Microsoft Visual Basic [Design]");
    static QString lastActiveName() { return tr("Last active window"); }

    // One of the other programs the set-up lists, with the keys it pastes on.
    struct Program
    {
        QString caption;
        QString pasteKeys;
    };

    bool useVB = true;
    QString otherCaption; // the chosen program's caption text
    QString otherName;    // its display name
    QString otherKeys = PasteKeys::defaultKeys; // the keys it pastes on
    bool useLastActive = false; // wins over the two above
    QList<Program> programs;    // for the last active window's keys

    // The destination and the listed programs as the settings hold them.
    void loadFrom(const SettingsValues &settings);
    void loadProgramsFrom(const SettingsValues &settings);

    QString caption() const { return useVB ? visualBasicCaption : otherCaption; }
    // Alt+E, P opens Visual Basic's Edit menu and pastes; another program
    // pastes on the keys chosen for it (Ctrl+V unless told otherwise).
    QString pasteKeys() const { return useVB ? QStringLiteral("%EP") : otherKeys; }
    // The last active window pastes on the keys of the listed program its
    // caption matches as a target caption would (the same caption, else one
    // that starts with it, else one that ends with it; case ignored), else Ctrl+V.
    QString pasteKeysFor(const QString &windowCaption) const;
    // What the bar's menu shows as the destination.
    QString destinationName() const { return useLastActive ? lastActiveName() : otherName; }
};
