// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Drops every value; the next sync writes only what is written after it.
    virtual void clear() = 0;
    // Writes pending values to disk; throws RuntimeError when that fails.
    virtual void sync() = 0;

    // Where the settings are kept, as the user would look for them.
    virtual QString location() const = 0;
    // Why the stored settings were not read whole, as the end of a sentence
    // ("it ends before its last section"); empty when they were.
    virtual QString damage() const = 0;
    // Copies the store as it is now to a new place beside it and returns
    // that place. Throws RuntimeError when no copy can be made.
    virtual QString keepCopy() const = 0;
};
