// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settingsstore.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

// The settings file: INI format in the user's configuration folder
// ($XDG_CONFIG_HOME/Kodalin/Kodalin.ini), one INI group per section.
class IniSettingsStore : public SettingsStore
{
    Q_DECLARE_TR_FUNCTIONS(IniSettingsStore)

public:
    // fileName empty: the per-user file of the application "Kodalin".
    explicit IniSettingsStore(const QString &fileName = QString());
    ~IniSettingsStore() override;

    QString read(const QString &section, const QString &key, const QString &defaultValue) const override;
    bool contains(const QString &section, const QString &key) const override;
    void write(const QString &section, const QString &key, const QString &value) override;
    void clear() override;
    void sync() override;

    QString location() const override { return fileName(); }
    QString damage() const override;
    // Kodalin.ini.damaged-yyyyMMdd-hhmmss, with a number added when a copy
    // of that name exists already.
    QString keepCopy() const override;

    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};
