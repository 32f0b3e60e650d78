#pragma once

#include <QDate>

class ErrorReporter;
class SettingsStore;
class SettingsValues;

// Moves the settings as a whole between the store and memory: the first-start
// defaults, loading at start-up and writing on save. Failures are reported
// through the error reporter; the procedure ends at the failing step.
class SettingsIo
{
public:
    SettingsIo(SettingsStore &store, const ErrorReporter &errors);

    // Writes every default when the store holds no settings of the program
    // yet; a later start writes nothing, so changed values are kept.
    // Returns true when defaults were written.
    bool firstStartCheck(const QDate &today);
    void writeDefaultSettings(const QDate &today);
    // Reads every key. A value that cannot be converted is reported and the
    // key keeps its default, so the keys after it are still read.
    void loadSettings(SettingsValues &values);
    // Writes every key from values in table order, then the constant title.
    // Throws RuntimeError when the store cannot be written.
    void writeAll(const SettingsValues &values);

    static inline const char *const firstStartSection = "Settings";
    static inline const char *const firstStartKey = "DefaultsWritten";

private:
    SettingsStore &m_store;
    const ErrorReporter &m_errors;
};
