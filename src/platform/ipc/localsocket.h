// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

// One end of a connection over a Unix stream socket, driven by the event
// loop: what comes in is buffered and announced by readyRead, what is
// written goes out as the peer takes it. The program's own local sockets
// (the channel a second start talks over, sway's IPC) need nothing more,
// and this keeps the network library and its dependencies out of every
// start.
class LocalSocket : public QObject
{
    Q_OBJECT
public:
    explicit LocalSocket(QObject *parent = nullptr);
    ~LocalSocket() override;
    LocalSocket(const LocalSocket &) = delete;
    LocalSocket &operator=(const LocalSocket &) = delete;

    // Connects to the socket at path, waiting at most timeoutMs while its
    // listener's queue is full; false, with errorString(), when nothing
    // listens there.
    bool connectTo(const QString &path, int timeoutMs);
    bool isConnected() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }

    // Sends data, now as far as the socket takes it, the rest as the peer
    // reads. Nothing once the connection has ended.
    void write(const QByteArray &data);
    qint64 bytesToWrite() const { return m_writeBuffer.size(); }
    // Waits at most timeoutMs for more to read (sending what is queued
    // meanwhile); false when none came in time or the connection ended.
    // Says nothing through readyRead.
    bool waitForReadyRead(int timeoutMs);

    QByteArray readAll();
    bool canReadLine() const { return m_readBuffer.contains('\n'); }
    // The next line with its '\n', or all there is when no line is complete.
    QByteArray readLine();

    // Ends the connection once what is queued has been sent.
    void disconnectFromServer();
    // Ends it at once, dropping what is queued and not yet read.
    void abort();

Q_SIGNALS:
    void readyRead();
    // The connection ended: the peer closed it, or it failed.
    void disconnected();

private:
    friend class LocalServer;
    // Takes over a connected socket (non-blocking, close-on-exec) and
    // watches it.
    void adopt(int fd);
    // Reads what has come; false when the connection ended meanwhile.
    bool receive();
    void onReadable();
    // Sends what the socket takes now; false when the connection failed.
    bool send();
    void onWritable();
    // Closes the socket; says so through disconnected when asked.
    void end(bool notify);

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    QByteArray m_readBuffer;
    QByteArray m_writeBuffer;
    bool m_endWhenSent = false;
    QString m_error;
};
