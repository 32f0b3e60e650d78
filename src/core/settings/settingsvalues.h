// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// The settings as held in memory while the program runs: one text value per
// key, plus the three values that are converted when they are loaded.
class SettingsValues
{
public:
    QString value(const QString &key) const { return m_values.value(key); }
    void setValue(const QString &key, const QString &value) { m_values.insert(key, value); }

    qint16 backupRem = 0;
    bool useOther = false;
    bool notOnTop = false;

private:
    QHash<QString, QString> m_values;
};
