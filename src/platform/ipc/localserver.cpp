// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/localserver.h"

#include "platform/ipc/localsocket.h"
#include "platform/ipc/socketaddress.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

LocalServer::LocalServer(QObject *parent)
    : QObject(parent)
{
}

LocalServer::~LocalServer()
{
    close();
}

bool LocalServer::listen(const QString &path)
{
    close();
    m_error.clear();
    const std::optional<SocketAddress> address = SocketAddress::of(path, &m_error);
    if (!address)
        return false;
    const QByteArray file = QFile::encodeName(path);
    struct stat found {};
    if (::lstat(file.constData(), &found) == 0) {
        if (!S_ISSOCK(found.st_mode)) {
            m_error = QCoreApplication::translate("LocalServer", "%1 is in the way and is not a socket.").arg(path);
            return false;
        }
        ::unlink(file.constData());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = systemError(errno);
        return false;
    }
    // Connecting takes write permission on the file: the user's alone. (The
    // runtime folder it lives in is the user's alone, too.)
    if (::bind(fd, address->get(), address->size()) != 0) {
        m_error = systemError(errno);
        ::close(fd);
        return false;
    }
    struct stat made {};
    if (::chmod(file.constData(), S_IRUSR | S_IWUSR) != 0 || ::lstat(file.constData(), &made) != 0
        || ::listen(fd, SOMAXCONN) != 0) {
        m_error = systemError(errno);
        ::close(fd);
        ::unlink(file.constData()); // made just now, and of no use
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_device = made.st_dev;
    m_inode = made.st_ino;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &LocalServer::newConnection);
    return true;
}

void LocalServer::close()
{
    if (m_fd < 0)
        return;
    m_notifier.reset();
    ::close(m_fd);
    m_fd = -1;
    const QByteArray file = QFile::encodeName(m_path);
    struct stat now {};
    if (::lstat(file.constData(), &now) == 0 && now.st_dev == m_device && now.st_ino == m_inode)
        ::unlink(file.constData());
    m_path.clear();
}

LocalSocket *LocalServer::nextPendingConnection()
{
    if (m_fd < 0)
        return nullptr;
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            auto *socket = new LocalSocket(this);
            socket->adopt(fd);
            return socket;
        }
        const int error = errno;
        if (error == EINTR || error == ECONNABORTED)
            continue;
        if (error != EAGAIN && error != EWOULDBLOCK) {
            // Out of descriptors, most likely: the waiting connection stays
            // queued, and is tried again in a second rather than at once,
            // over and over.
            qCWarning(lcApp, "cannot take a connection at %s: %s", qPrintable(m_path), std::strerror(error));
            m_notifier->setEnabled(false);
            QTimer::singleShot(1000, this, [this] {
                if (m_notifier)
                    m_notifier->setEnabled(true);
            });
        }
        return nullptr;
    }
}
