// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

class ErrorReporter;
class SettingsStore;
class SettingsValues;
struct SettingDef;

// Moves the settings as a whole between the store and memory: the first-start
// defaults, loading at start-up and writing on save. Failures are reported
// through the error reporter; the procedure ends at the failing step.
class SettingsIo
{
    Q_DECLARE_TR_FUNCTIONS(SettingsIo)

public:
    SettingsIo(SettingsStore &store, const ErrorReporter &errors);

    // Before anything is written: a store that was not read whole is copied
    // aside and the user is told. Then, when the store holds no first-start
    // marker yet, writes the default of every key that is missing, and the
    // marker; values that are there are kept, and a later start writes
    // nothing. A damaged store that was copied is written again whole (what
    // was read, defaults for the rest), so it is not found damaged again.
    // Returns true when this was a first start and its defaults were written.
    bool firstStartCheck(const QDate &today);
    // Writes the default of every key the store does not hold.
    void writeDefaultSettings(const QDate &today);
    // Reads every key; a missing key takes its default. A value that cannot
    // be converted takes its default too, and one message names every such
    // key and the store, so nothing later trips over it.
    void loadSettings(SettingsValues &values);
    // Writes every key from values in table order, then the constant title.
    // Throws RuntimeError when the store cannot be written.
    void writeAll(const SettingsValues &values);

    static inline const char *const firstStartSection = "Settings";
    static inline const char *const firstStartKey = "DefaultsWritten";

private:
    enum class Condition { Sound, CopiedAside, LeftAlone };
    // Checks whether the store was read whole; when not, keeps a copy and
    // tells the user.
    Condition checkReadWhole();
    void rewriteWhole(const QDate &today);
    static QString defaultValue(const SettingDef &def, const QDate &today);
    // Why text cannot serve as the value of def, as the end of a sentence
    // about it; empty when it can.
    QString unusable(const SettingDef &def, const QString &text) const;

    SettingsStore &m_store;
    const ErrorReporter &m_errors;
};
