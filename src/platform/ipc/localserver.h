// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <memory>

class LocalSocket;
class QSocketNotifier;

// Listens on a Unix stream socket that only this user may connect to. The
// socket file goes with close() or the server, unless another program has
// put its own in its place meanwhile.
class LocalServer : public QObject
{
    Q_OBJECT
public:
    explicit LocalServer(QObject *parent = nullptr);
    ~LocalServer() override;
    LocalServer(const LocalServer &) = delete;
    LocalServer &operator=(const LocalServer &) = delete;

    // Listens at path; a socket file found there is taken to be left by a
    // program that ended without removing it, and replaced. False, with
    // errorString(), when it cannot listen there (anything but a socket in
    // the way is left alone).
    bool listen(const QString &path);
    bool isListening() const { return m_fd >= 0; }
    void close();
    QString errorString() const { return m_error; }

    // The next connection made, owned by the server (nullptr when none
    // waits); newConnection says when there is one.
    LocalSocket *nextPendingConnection();

Q_SIGNALS:
    void newConnection();

private:
    int m_fd = -1;
    QString m_path;
    // The socket file made by listen(), to know it again in close().
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QString m_error;
};
