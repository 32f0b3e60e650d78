#pragma once

#include <QString>

// Per-user string store addressed by section and key (the application is
// fixed by the implementation).
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // A missing key reads as defaultValue.
    virtual QString read(const QString &section, const QString &key, const QString &defaultValue) const = 0;
    virtual bool contains(const QString &section, const QString &key) const = 0;
    virtual void write(const QString &section, const QString &key, const QString &value) = 0;
    // Writes pending values to disk; throws RuntimeError when that fails.
    virtual void sync() = 0;
};
