// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

QString DataFolder::defaultPath()
{
    return QDir::home().filePath(QStringLiteral("Kodalin"));
}

QString DataFolder::prepare(const QString &requested, QString *error)
{
    const QString path = QDir::cleanPath(QFileInfo(requested.isEmpty() ? defaultPath() : requested).absoluteFilePath());
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).exists() && !QFileInfo(path).isDir()) {
        *error = QStringLiteral("the data folder %1 cannot be made: a file of that name is in the way.").arg(shown);
        return QString();
    }
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(path).toStdString()), failure);
    const QFileInfo folder(path);
    if (failure || !folder.isDir()) {
        *error = QStringLiteral("the data folder %1 cannot be made: %2.")
                     .arg(shown, failure ? QString::fromLocal8Bit(failure.message().c_str())
                                         : QStringLiteral("it is not a folder"));
        return QString();
    }
    if (!folder.isExecutable() || !folder.isReadable()) {
        *error = QStringLiteral("the data folder %1 cannot be opened: permission denied.").arg(shown);
        return QString();
    }
    return path;
}
