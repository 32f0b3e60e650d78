// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/localsocket.h"

#include "platform/ipc/socketaddress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LocalSocket::LocalSocket(QObject *parent)
    : QObject(parent)
{
}

LocalSocket::~LocalSocket()
{
    end(false);
}

bool LocalSocket::connectTo(const QString &path, int timeoutMs)
{
    end(false);
    m_readBuffer.clear();
    m_error.clear();
    const std::optional<SocketAddress> address = SocketAddress::of(path, &m_error);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A full queue of the listener's says EAGAIN: it may take us in a moment.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::connect(fd, address->get(), address->size()) == 0)
            break;
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EAGAIN || deadline.hasExpired()) {
            m_error = QString::fromLocal8Bit(std::strerror(error));
            ::close(fd);
            return false;
        }
        QThread::msleep(5);
    }
    adopt(fd);
    return true;
}

void LocalSocket::adopt(int fd)
{
    m_fd = fd;
    m_readNotifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &LocalSocket::onReadable);
    m_writeNotifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Write);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &LocalSocket::onWritable);
}

bool LocalSocket::receive()
{
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_readBuffer.append(buffer, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        m_error = n < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                        : QCoreApplication::translate("LocalSocket", "the other end closed the connection");
        return false;
    }
}

void LocalSocket::onReadable()
{
    const qsizetype before = m_readBuffer.size();
    const bool open = receive();
    // Taken in before the end is told: a peer's last words still count.
    if (m_readBuffer.size() > before)
        Q_EMIT readyRead();
    if (!open && m_fd >= 0)
        end(true);
}

void LocalSocket::write(const QByteArray &data)
{
    if (m_fd < 0)
        return;
    m_writeBuffer += data;
    if (!send())
        end(true);
}

bool LocalSocket::send()
{
    while (!m_writeBuffer.isEmpty()) {
        const ssize_t n = ::send(m_fd, m_writeBuffer.constData(), size_t(m_writeBuffer.size()), MSG_NOSIGNAL);
        if (n > 0) {
            m_writeBuffer.remove(0, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            m_writeNotifier->setEnabled(true);
            return true;
        }
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        m_writeBuffer.clear();
        return false;
    }
    m_writeNotifier->setEnabled(false);
    if (m_endWhenSent)
        end(true);
    return true;
}

void LocalSocket::onWritable()
{
    if (!send() && m_fd >= 0)
        end(true);
}

bool LocalSocket::waitForReadyRead(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_fd >= 0) {
        pollfd ready{m_fd, short(POLLIN | (m_writeBuffer.isEmpty() ? 0 : POLLOUT)), 0};
        const int n = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if ((ready.revents & POLLOUT) && !send())
            end(true);
        if (m_fd < 0)
            return false;
        if (ready.revents & (POLLIN | POLLHUP | POLLERR)) {
            const qsizetype before = m_readBuffer.size();
            const bool open = receive();
            const bool got = m_readBuffer.size() > before;
            if (!open)
                end(true);
            return got;
        }
    }
    return false;
}

QByteArray LocalSocket::readAll()
{
    return std::exchange(m_readBuffer, QByteArray());
}

QByteArray LocalSocket::readLine()
{
    const qsizetype newline = m_readBuffer.indexOf('\n');
    if (newline < 0)
        return readAll();
    QByteArray line = m_readBuffer.left(newline + 1);
    m_readBuffer.remove(0, newline + 1);
    return line;
}

void LocalSocket::disconnectFromServer()
{
    if (m_fd < 0)
        return;
    m_endWhenSent = true;
    if (m_writeBuffer.isEmpty())
        end(true);
}

void LocalSocket::abort()
{
    m_writeBuffer.clear();
    m_readBuffer.clear();
    end(false);
}

void LocalSocket::end(bool notify)
{
    if (m_fd < 0)
        return;
    m_readNotifier.reset();
    m_writeNotifier.reset();
    ::close(m_fd);
    m_fd = -1;
    m_writeBuffer.clear();
    m_endWhenSent = false;
    if (notify)
        Q_EMIT disconnected();
}
