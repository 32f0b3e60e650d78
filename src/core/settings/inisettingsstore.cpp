// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/inisettingsstore.h"

#include "platform/runtimeerror.h"
#include "core/settings/settingstable.h"

#include <QDateTime>
#include <QFile>
#include <QStringDecoder>

namespace {
QString path(const QString &section, const QString &key)
{
    // QSettings keeps top-level keys in the INI section [General]; a group
    // named "General" would be written as [%General].
    if (section == QLatin1String("General"))
        return key;
    return section + QLatin1Char('/') + key;
}

bool isText(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7f)
            return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

// Number (from 1) of the first line QSettings would pass over without a
// word: neither blank, a comment, a section header nor a key with "=".
// 0 when there is none.
int firstUnreadableLine(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    bool continued = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const bool continuation = continued;
        // A key line ending in an odd number of backslashes goes on in the next line.
        int backslashes = 0;
        while (backslashes < line.size() && line.at(line.size() - 1 - backslashes) == '\\')
            ++backslashes;
        continued = backslashes % 2 == 1;
        if (continuation || line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return i + 1;
            continued = false;
            continue;
        }
        if (!line.contains('='))
            return i + 1;
    }
    return 0;
}
} // namespace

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

void IniSettingsStore::clear()
{
    m_settings->clear();
}

void IniSettingsStore::sync()
{
    m_settings->sync();
    // A format error is about the file as it was read (see damage()); only
    // an access error means the write failed.
    if (m_settings->status() == QSettings::AccessError)
        throw RuntimeError(ErrorNumber::PathFileAccess,
                           tr("The settings file %1 could not be written.").arg(fileName()),
                           QStringLiteral("Settings"));
}

QString IniSettingsStore::fileName() const
{
    return m_settings->fileName();
}

// QSettings reads what it can and passes over the rest in silence: random
// bytes read as no keys at all, a file cut short as fewer keys, a line
// without "=" is skipped; only some damage is a FormatError. The next
// write would then replace the file with what was read, so the file is
// checked here as well. A file counts as read whole when it is missing or
// blank, or when it is UTF-8 text whose every line QSettings understood and
// it holds the title line of the section [Settings]: the program writes
// that line on every save and QSettings writes it last (sections and keys
// in order), so a file that was cut off lacks it. Keys that are merely
// missing are no damage: they take their defaults.
QString IniSettingsStore::damage() const
{
    QFile file(fileName());
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return tr("it cannot be opened for reading");
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return QString();
    if (!isText(bytes))
        return tr("it holds bytes that are not text");
    const QByteArray bom("\xEF\xBB\xBF");
    if (const int line = firstUnreadableLine(bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes))
        return tr("line %1 cannot be read").arg(line);
    if (m_settings->status() == QSettings::FormatError)
        return tr("part of it cannot be read");
    if (read(QStringLiteral("Settings"), QStringLiteral("Title"), QString()) != SettingsTable::titleValue)
        return tr("it ends before its last section");
    return QString();
}

QString IniSettingsStore::keepCopy() const
{
    const QString original = fileName();
    const QString base = original + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString copy = base;
    for (int n = 2; QFile::exists(copy); ++n)
        copy = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::copy(original, copy))
        throw RuntimeError(ErrorNumber::PathFileAccess,
                           tr("No copy of the settings file %1 could be made.").arg(original),
                           QStringLiteral("Settings"));
    return copy;
}
