// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

// What the record commands of the main window (menu entries and toolbar
// buttons Save, AddNew, Delete) may do at the moment. A read-only database
// file allows none of them.
struct RecordCommandState
{
    Q_DECLARE_TR_FUNCTIONS(RecordCommandState)

public:
    static QString deleteToolTip() { return tr("Delete Database Record"); }
    static QString deleteDisabledToolTip() { return tr("Delete Disabled, Only 2 records left"); }
    static QString deleteReadOnlyToolTip() { return tr("Delete Disabled, the Database is read-only"); }

    bool readOnly = false;
    bool saveEnabled = false;
    bool addEnabled = true;
    bool deleteEnabled = false;
    QString deleteButtonToolTip = deleteDisabledToolTip();

    bool operator==(const RecordCommandState &other) const
    {
        return readOnly == other.readOnly && saveEnabled == other.saveEnabled && addEnabled == other.addEnabled
               && deleteEnabled == other.deleteEnabled && deleteButtonToolTip == other.deleteButtonToolTip;
    }
    bool operator!=(const RecordCommandState &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(RecordCommandState)
