// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class LocalSocket;

// sway's IPC (the i3 IPC protocol) on the socket that SWAYSOCK names: every
// message is "i3-ipc", the payload's length and the message type (both 32
// bits in the machine's byte order), then the JSON payload. One connection
// asks and waits for answers; a second one, once subscribed, gets the events
// while Qt's event loop runs.
class SwayIpc
{
    Q_DECLARE_TR_FUNCTIONS(SwayIpc)

public:
    enum Type : quint32 { RunCommand = 0, Subscribe = 2, GetTree = 4, GetVersion = 7 };
    static constexpr quint32 WindowEvent = 0x80000003;

    struct Message
    {
        quint32 type = 0;
        QByteArray payload;
    };
    static QByteArray encode(quint32 type, const QByteArray &payload);
    // Takes the first message off the front of the buffer; nothing while it
    // is incomplete. A buffer that does not start like a message sets
    // malformed and is left as it is.
    static std::optional<Message> decode(QByteArray &buffer, bool &malformed);

    SwayIpc(const QString &socketPath, int timeoutMs);
    ~SwayIpc();
    SwayIpc(const SwayIpc &) = delete;
    SwayIpc &operator=(const SwayIpc &) = delete;

    // Why the last request failed (empty when it did not).
    const QString &failure() const { return m_failure; }

    // Sends a request and waits (at most the timeout) for its reply.
    std::optional<QJsonDocument> request(quint32 type, const QByteArray &payload = {});
    // Runs sway commands; an empty result means success, else it is what
    // failed (sway's own words where it gave some).
    QString command(const QString &command);

    // Subscribes the second connection to events (e.g. "window"); the
    // handler gets each one's type and payload.
    bool subscribe(const QStringList &events, std::function<void(quint32, const QJsonObject &)> handler);

private:
    bool connectSocket(LocalSocket &socket);
    void readEvents();

    QString m_path;
    int m_timeoutMs;
    std::unique_ptr<LocalSocket> m_requests;
    std::unique_ptr<LocalSocket> m_events;
    QByteArray m_eventBuffer;
    std::function<void(quint32, const QJsonObject &)> m_handler;
    QString m_failure;
};
