#include "settings/inisettingsstore.h"

#include "platform/runtimeerror.h"
#include "settings/settingstable.h"

#include <QDateTime>
#include <QFile>

namespace {
QString path(const QString &section, const QString &key)
{
    // QSettings keeps top-level keys in the INI section [General]; a group
    // named "General" would be written as [%General].
    if (section == QLatin1String("General"))
        return key;
    return section + QLatin1Char('/') + key;
}
}

IniSettingsStore::IniSettingsStore(const QString &fileName)
{
    if (fileName.isEmpty())
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, SettingsTable::application,
                                                 SettingsTable::application);
    else
        m_settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QVariant value = m_settings->value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    // A hand-edited file may hold a list ("a, b") where a string belongs;
    // read it back as the text that was written.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool IniSettingsStore::contains(const QString &section, const QString &key) const
{
    return m_settings->contains(path(section, key));
}

void IniSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    m_settings->setValue(path(section, key), value);
}

void IniSettingsStore::sync()
{
    m_settings->sync();
    // A format error is about the file as it was read (see
    // keepCopyIfDamaged); only an access error means the write failed.
    if (m_settings->status() == QSettings::AccessError)
        throw RuntimeError(ErrorNumber::PathFileAccess,
                           QStringLiteral("The settings file %1 could not be written.").arg(fileName()),
                           QStringLiteral("Settings"));
}

QString IniSettingsStore::fileName() const
{
    return m_settings->fileName();
}

QString IniSettingsStore::keepCopyIfDamaged()
{
    if (m_settings->status() != QSettings::FormatError)
        return QString();
    const QString original = fileName();
    const QString copy = original + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (!QFile::copy(original, copy))
        throw RuntimeError(ErrorNumber::PathFileAccess,
                           QStringLiteral("The settings file %1 is damaged, and no copy of it could be kept.")
                               .arg(original),
                           QStringLiteral("Settings"));
    return copy;
}
