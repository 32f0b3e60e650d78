// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The desktop's "start at login" entry for Kodalin: a desktop entry in the
// user's autostart folder (XDG Autostart), which desktop sessions start at
// login. Written whole or not at all.
class AutostartEntry
{
    Q_DECLARE_TR_FUNCTIONS(AutostartEntry)

public:
    // ~/.config/autostart/kodalin.desktop, or where XDG_CONFIG_HOME says.
    explicit AutostartEntry(const QString &path = defaultPath());
    static QString defaultPath();

    const QString &path() const { return m_path; }
    // Is there an entry, not switched off (Hidden=true)?
    bool isEnabled() const;
    // Writes the entry: start program on its data folder.
    // RuntimeError with the reason when it cannot be written.
    void enable(const QString &program, const QString &folder);
    // Removes the entry; RuntimeError when it stays.
    void disable();

    // A path as one argument of a desktop entry's Exec line.
    static QString execArgument(const QString &path);

private:
    QString m_path;
};
