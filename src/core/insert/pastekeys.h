// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// The keys that make a program paste, as the set-up offers them: Ctrl+V for
// most programs, Ctrl+Shift+V for terminals, Shift+Insert for older X
// programs, or any key string in the program's key notation.
class PasteKeys
{
    Q_DECLARE_TR_FUNCTIONS(PasteKeys)

public:
    struct Choice
    {
        QString label; // as the set-up shows it
        QString keys;  // key notation
    };

    static inline const QString defaultKeys = QStringLiteral("^v");

    // In the user's language, so built at every call.
    static QList<Choice> choices();
    // The label of a choice, or the key string itself for one of the user's own.
    static QString labelFor(const QString &keys);
    // Back from what the set-up shows: a choice's label, else a key string.
    static QString keysFor(const QString &shown);
    // Why a key string cannot paste (empty, or not in the notation), in one
    // sentence; empty when it can.
    static QString problemWith(const QString &keys);
};
