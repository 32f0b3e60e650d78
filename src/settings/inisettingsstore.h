#pragma once

#include "settings/settingsstore.h"

#include <QSettings>

#include <memory>

// The settings file: INI format in the user's configuration folder
// ($XDG_CONFIG_HOME/Kodalin/Kodalin.conf), one INI group per section.
class IniSettingsStore : public SettingsStore
{
public:
    // fileName empty: the per-user file of the application "Kodalin".
    explicit IniSettingsStore(const QString &fileName = QString());
    ~IniSettingsStore() override;

    QString read(const QString &section, const QString &key, const QString &defaultValue) const override;
    bool contains(const QString &section, const QString &key) const override;
    void write(const QString &section, const QString &key, const QString &value) override;
    void sync() override;

    QString fileName() const;

    // When part of the file could not be parsed, the next write would drop
    // the unreadable lines: a copy of the file as it is is kept beside it
    // first. Returns the copy's name, or empty when the file was sound.
    // Throws RuntimeError when the copy cannot be made.
    QString keepCopyIfDamaged();

private:
    std::unique_ptr<QSettings> m_settings;
};
