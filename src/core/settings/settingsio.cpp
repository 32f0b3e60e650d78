// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/settingsio.h"

#include "core/insert/pastekeys.h"
#include "core/state/errorreporter.h"
#include "core/settings/settingsstore.h"
#include "core/settings/settingstable.h"
#include "core/settings/settingsvalues.h"
#include "core/settings/valueconversion.h"

#include <QHash>
#include <QStringList>

#include <optional>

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
        const Condition condition = checkReadWhole();
        if (condition == Condition::LeftAlone)
            return false;
        const bool firstStart = !m_store.contains(section, key);
        if (!firstStart && condition == Condition::Sound)
            return false;
        if (condition == Condition::CopiedAside)
            rewriteWhole(today);
        else
            writeDefaultSettings(today);
        // The marker goes with the defaults in one write, so a failed write
        // is tried again at the next start.
        m_store.write(section, key, QStringLiteral("True"));
        m_store.sync();
        return firstStart;
    } catch (const RuntimeError &error) {
        m_errors.report(error);
        return false;
    }
}

SettingsIo::Condition SettingsIo::checkReadWhole()
{
    const QString damage = m_store.damage();
    if (damage.isEmpty())
        return Condition::Sound;
    const QString opening =
        tr("The settings file %1 could not be read whole: %2.").arg(m_store.location(), damage) + crlf;
    try {
        const QString copy = m_store.keepCopy();
        m_errors.warn(opening
                      + tr("The settings that could be read are used and the others take their defaults. "
                           "The file as it was is kept as %1.")
                            .arg(copy));
        return Condition::CopiedAside;
    } catch (const RuntimeError &) {
        // Without a copy, writing would lose what could not be read.
        m_errors.warn(opening
                      + tr("No copy of it could be kept, so nothing is written to it at this start. The "
                           "settings that could be read are used and the others take their defaults; "
                           "saving the settings would replace the file."));
        return Condition::LeftAlone;
    }
}

void SettingsIo::rewriteWhole(const QDate &today)
{
    // Only the program's own keys are written back: whatever else was read
    // from a damaged file may be debris, and the copy holds it all.
    QHash<QString, QString> kept;
    for (const SettingDef &def : SettingsTable::all())
        if (def.encoding != SettingDef::Encoding::Constant && m_store.contains(def.section, def.key))
            kept.insert(def.key, m_store.read(def.section, def.key, QString()));
    m_store.clear();
    for (const SettingDef &def : SettingsTable::all())
        m_store.write(def.section, def.key, kept.value(def.key, defaultValue(def, today)));
}

QString SettingsIo::defaultValue(const SettingDef &def, const QDate &today)
{
    return def.encoding == SettingDef::Encoding::Date ? ValueConversion::fromDate(today) : def.defaultValue;
}

void SettingsIo::writeDefaultSettings(const QDate &today)
{
    for (const SettingDef &def : SettingsTable::all())
        if (!m_store.contains(def.section, def.key))
            m_store.write(def.section, def.key, defaultValue(def, today));
}

QString SettingsIo::unusable(const SettingDef &def, const QString &text) const
{
    using E = SettingDef::Encoding;
    try {
        switch (def.encoding) {
        case E::Boolean:
            ValueConversion::toBoolean(text);
            break;
        case E::Check:
            ValueConversion::toInteger16(text);
            break;
        case E::Twips: {
            bool ok = false;
            text.trimmed().toInt(&ok);
            if (!ok)
                return tr("which is not a whole number");
            break;
        }
        case E::Date:
            // Empty counts as today (the backup reminder's rule). The date
            // given only settles the century of a two-digit year.
            if (!text.trimmed().isEmpty() && !ValueConversion::toDate(text, QDate::currentDate()))
                return tr("which is not a date");
            break;
        case E::Keys:
            if (!PasteKeys::problemWith(text).isEmpty())
                return tr("which are no keys Kodalin can press");
            break;
        case E::Text:
        case E::Constant:
            break;
        }
    } catch (const RuntimeError &error) {
        if (error.number() == ErrorNumber::Overflow)
            return tr("which is too large a number");
        return def.encoding == E::Boolean ? tr("which is not True or False")
                                          : tr("which is not a number");
    }
    return QString();
}

void SettingsIo::loadSettings(SettingsValues &values)
{
    QStringList problems;
    for (const SettingDef &def : SettingsTable::all()) {
        if (def.encoding == SettingDef::Encoding::Constant)
            continue;
        // A missing key is not an error: it takes its default (an empty
        // date counts as today).
        if (!m_store.contains(def.section, def.key)) {
            values.setValue(def.key, def.defaultValue);
            continue;
        }
        const QString text = m_store.read(def.section, def.key, QString());
        const QString problem = unusable(def, text);
        if (problem.isEmpty()) {
            values.setValue(def.key, text);
            continue;
        }
        values.setValue(def.key, def.defaultValue);
        const QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
        const QString replacement = def.encoding == SettingDef::Encoding::Date
                                        ? tr("today's date is used")
                                        : tr("the default %1 is used").arg(def.defaultValue);
        problems << tr("The setting %1 in %2 holds \"%3\", %4; %5.")
                        .arg(def.key, m_store.location(), shown, problem, replacement);
    }
    // Every value is convertible now.
    values.backupRem = ValueConversion::toInteger16(values.value(QStringLiteral("BackupRem")));
    values.useOther = ValueConversion::toBoolean(values.value(QStringLiteral("UseOther")));
    values.notOnTop = ValueConversion::toBoolean(values.value(QStringLiteral("NotOnTop")));
    // One message for all of them rather than a box per value.
    if (!problems.isEmpty())
        m_errors.warn(problems.join(crlf));
}

void SettingsIo::writeAll(const SettingsValues &values)
{
    for (const SettingDef &def : SettingsTable::all()) {
        const QString value = def.encoding == SettingDef::Encoding::Constant ? def.defaultValue : values.value(def.key);
        m_store.write(def.section, def.key, value);
    }
    m_store.sync();
}
