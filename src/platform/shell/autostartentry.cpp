// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/autostartentry.h"

#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
[[noreturn]] void fail(const QString &what)
{
    throw RuntimeError(ErrorNumber::PathFileAccess, what, QStringLiteral("Start at login"));
}

// A string value of a desktop entry: the escapes of its format.
QString entryValue(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return text;
}
} // namespace

AutostartEntry::AutostartEntry(const QString &path)
    : m_path(path)
{
}

QString AutostartEntry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/kodalin.desktop");
}

bool AutostartEntry::isEnabled() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A session skips an entry that says Hidden=true.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().replace(' ', "") == "Hidden=true")
            return false;
    }
    return true;
}

QString AutostartEntry::execArgument(const QString &path)
{
    // Quoted when it holds a reserved character, and inside the quotes a
    // backslash goes before each of " ` $ and the backslash itself; a % is
    // written twice in any case.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = path;
    argument.replace(QLatin1Char('%'), QLatin1String("%%"));
    bool quote = false;
    for (const QChar c : path)
        quote = quote || reserved.contains(c);
    if (!quote)
        return argument;
    QString quoted;
    for (const QChar c : std::as_const(argument)) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void AutostartEntry::enable(const QString &program, const QString &folder)
{
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(dir))
        fail(AutostartEntry::tr("The folder %1 cannot be made, so Kodalin cannot be set to start at login.").arg(dir));
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(AutostartEntry::tr("%1 cannot be written (%2), so Kodalin cannot be set to start at login.")
                 .arg(m_path, file.errorString()));
    }
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Kodalin\n"
                                         "Comment=Keeps text pages and code snippets and inserts them into the "
                                         "program you work in\n"
                                         "Exec=%1 --data-dir %2\n"
                                         "Icon=kodalin\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(entryValue(execArgument(program)), entryValue(execArgument(folder)));
    file.write(entry.toUtf8());
    if (!file.commit()) {
        fail(AutostartEntry::tr("%1 cannot be written (%2), so Kodalin cannot be set to start at login.")
                 .arg(m_path, file.errorString()));
    }
    qCInfo(lcShell, "Kodalin starts at login: %s", qPrintable(m_path));
}

void AutostartEntry::disable()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.remove()) {
        fail(AutostartEntry::tr("%1 cannot be removed (%2), so Kodalin still starts at login.")
                 .arg(m_path, file.errorString()));
    }
    qCInfo(lcShell, "Kodalin no longer starts at login: %s removed", qPrintable(m_path));
}
