// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that keeps the pages and the database: the one --data-dir
// names, else ~/Kodalin. Never the folder the program happens to be started
// in, so that starting it from a terminal scatters no files.
class DataFolder
{
public:
    // ~/Kodalin.
    static QString defaultPath();

    // Makes the folder (with the folders above it) when missing and checks
    // it can be entered. Returns its absolute path, or an empty string with
    // the reason in *error.
    static QString prepare(const QString &requested, QString *error);
};
