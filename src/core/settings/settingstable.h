// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// Every stored setting in one place: section, key, default, encoding and the
// control of the main window it is loaded into and saved from. The order is
// the order in which defaults and saves are written.
struct SettingDef
{
    enum class Encoding {
        Boolean,  // "True" / "False"
        Check,    // check box value "0" / "1"
        Text,     // any text
        Keys,     // paste keys in the key notation
        Twips,    // whole number of twips
        Date,     // a date (see DateText)
        Constant, // written on every save, never read
    };

    QString section;
    QString key;
    QString defaultValue; // empty for Date: the default is today's date
    Encoding encoding;
    QString control; // objectName of the control; empty for values kept elsewhere
};

namespace SettingsTable {

const std::vector<SettingDef> &all();
// nullptr when the key is unknown.
const SettingDef *find(const QString &key);

inline const QString application = QStringLiteral("Kodalin");
inline const QString titleValue = QStringLiteral("[Kodalin  Comment/Code and Line Insertion]");

// Number words used in key names: 1 -> "One" ... 6 -> "Six".
QString numberWord(int n);
// Page caption and tooltip keys; note the spelling "TabThreename".
QString tabNameKey(int page);
QString tabToolKey(int page);

} // namespace SettingsTable
