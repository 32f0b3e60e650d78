// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>

// The address of a Unix socket by its path, for bind() and connect().
class SocketAddress
{
public:
    // Nothing, and why in failure, when the path does not fit an address.
    static std::optional<SocketAddress> of(const QString &path, QString *failure);

    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t size() const { return sizeof m_address; }

private:
    sockaddr_un m_address{};
};
