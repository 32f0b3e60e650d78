// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/socketaddress.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

std::optional<SocketAddress> SocketAddress::of(const QString &path, QString *failure)
{
    const QByteArray encoded = QFile::encodeName(path);
    SocketAddress address;
    if (encoded.isEmpty() || encoded.contains('\0') || size_t(encoded.size()) >= sizeof address.m_address.sun_path) {
        *failure = QCoreApplication::translate("LocalSocket", "%1 is not a usable socket path (at most %2 bytes).")
                       .arg(path)
                       .arg(sizeof address.m_address.sun_path - 1);
        return std::nullopt;
    }
    address.m_address.sun_family = AF_UNIX;
    std::memcpy(address.m_address.sun_path, encoded.constData(), size_t(encoded.size()) + 1);
    return address;
}
