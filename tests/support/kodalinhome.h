// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A home for a run of the real program, in a temporary folder: its config,
// runtime and data (start) folders, with the settings of a user who inserts
// into another program (the window whose caption ends with "e2e target",
// with Ctrl+V) and six pages as a Windows rich-edit control writes them.
// Page n reads "Page n", page 3 "Third page äöü €" and "Dim x As Integer".
class KodalinHome
{
public:
    static constexpr const char *targetCaption = "e2e target - notes";

    // Makes the folders and writes the files; false when that fails.
    bool create();

    QString config() const { return m_dir.filePath(QStringLiteral("config")); }
    QString runtime() const { return m_dir.filePath(QStringLiteral("runtime")); }
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }
    // Where the running program answers "kodalin --insert".
    QString socket() const { return runtime() + QStringLiteral("/kodalin.socket"); }
    // The environment with this home's folders in it.
    QProcessEnvironment environment(QProcessEnvironment base) const;

private:
    QTemporaryDir m_dir;
};
