// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/displayprobe.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/desktop/x11resource.h"

namespace DisplayProbe {

bool x11Opens(const QString &name)
{
    const QByteArray local = name.toLocal8Bit();
    const XDisplayPtr display(XOpenDisplay(name.isEmpty() ? nullptr : local.constData()));
    return display != nullptr;
}

bool waylandOpens(const QString &name)
{
    // The compositor's socket: a path, or a name in the runtime folder.
    const QString path = name.startsWith(QLatin1Char('/'))
                             ? name
                             : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    const QByteArray local = QFile::encodeName(path);
    sockaddr_un address{};
    if (local.size() >= int(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, local.constData(), std::size_t(local.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

bool hasPlatformPlugin(const QString &platform)
{
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &folder : std::as_const(folders)) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (!platforms.entryList({QStringLiteral("libq%1*.so").arg(platform)}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

} // namespace DisplayProbe
