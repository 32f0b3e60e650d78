#include "settings/settingsio.h"

#include "app/errorreporter.h"
#include "settings/settingsstore.h"
#include "settings/settingstable.h"
#include "settings/settingsvalues.h"
#include "settings/valueconversion.h"

SettingsIo::SettingsIo(SettingsStore &store, const ErrorReporter &errors)
    : m_store(store)
    , m_errors(errors)
{
}

bool SettingsIo::firstStartCheck(const QDate &today)
{
    const QString section = QString::fromLatin1(firstStartSection);
    const QString key = QString::fromLatin1(firstStartKey);
    try {
        if (m_store.contains(section, key))
            return false;
        // Defaults first and the marker with them in one write, so a failed
        // write is tried again at the next start.
        writeDefaultSettings(today);
        m_store.write(section, key, QStringLiteral("True"));
        m_store.sync();
        return true;
    } catch (const RuntimeError &error) {
        m_errors.report(error);
        return false;
    }
}

void SettingsIo::writeDefaultSettings(const QDate &today)
{
    for (const SettingDef &def : SettingsTable::all()) {
        const QString value =
            def.encoding == SettingDef::Encoding::Date ? ValueConversion::fromDate(today) : def.defaultValue;
        m_store.write(def.section, def.key, value);
    }
}

void SettingsIo::loadSettings(SettingsValues &values)
{
    for (const SettingDef &def : SettingsTable::all()) {
        if (def.encoding == SettingDef::Encoding::Constant)
            continue;
        const bool position = def.key == QLatin1String("OpenLeft") || def.key == QLatin1String("OpenTop");
        values.setValue(def.key, m_store.read(def.section, def.key, position ? QStringLiteral("100") : QString()));
    }
    // A missing value quietly takes the default; one that is there but
    // cannot be converted is reported, and loading goes on.
    const auto convert = [this, &values](const char *key, auto conversion, auto fallback) {
        const QString text = values.value(QString::fromLatin1(key));
        if (text.trimmed().isEmpty())
            return fallback;
        try {
            return decltype(fallback)(conversion(text));
        } catch (const RuntimeError &error) {
            m_errors.report(error);
            return fallback;
        }
    };
    values.backupRem = convert("BackupRem", ValueConversion::toInteger16, qint16(0));
    values.useOther = convert("UseOther", ValueConversion::toBoolean, false);
    values.notOnTop = convert("NotOnTop", ValueConversion::toBoolean, false);
}

void SettingsIo::writeAll(const SettingsValues &values)
{
    for (const SettingDef &def : SettingsTable::all()) {
        const QString value = def.encoding == SettingDef::Encoding::Constant ? def.defaultValue : values.value(def.key);
        m_store.write(def.section, def.key, value);
    }
    m_store.sync();
}
