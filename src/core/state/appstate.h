// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <array>

// The program-wide state that start-up fills and every part reads.
struct AppState
{
    Q_DECLARE_TR_FUNCTIONS(AppState)

public:
    static QString versionTextValue() { return tr("Version 1.02.0005  July 1999"); }

    bool displayErrorMsg = true;
    QString versionText = versionTextValue();
    QString startDir;
    QDate todayDate;
    QString startStamp; // today as "MMdd", for backup file names
    qint32 eventCount = 0;
    bool loading = false;
    // The program opened automatically: chosen with the file dialog or
    // loaded at start, not changed by typing in its box.
    QString openProgram;
    bool autoOn = false;
    // The process the AutoStart program was last started as (0: none known),
    // whose windows "Close Other" closes.
    qint64 autoStartProcess = 0;
};
