// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// Folders of its own for the real program a test starts: its settings
// ("config"), its lock and socket ("runtime", private as the user's runtime
// folder is) and its data folder ("data"), and an environment that points it
// there, on the test's X display.
class ProgramHome
{
public:
    ProgramHome();

    bool isValid() const { return m_valid; }
    QString config() const { return m_dir.filePath(QStringLiteral("config")); }
    QString runtime() const { return m_dir.filePath(QStringLiteral("runtime")); }
    QString data() const { return m_dir.filePath(QStringLiteral("data")); }
    QString socket() const { return runtime() + QStringLiteral("/kodalin.socket"); }
    const QProcessEnvironment &environment() const { return m_environment; }

    // The settings of a user who has run Kodalin before (nothing written at
    // the start, error display off, no event lines, no backup due), with
    // `more` ("Group/Key" -> value) on top.
    // False when the file could not be written.
    bool writeSettings(const QMap<QString, QString> &more = {}) const;
    // Six pages as a rich-edit control writes them, "Page 1" .. "Page 6".
    bool writePages() const;

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    bool m_valid = false;
};
