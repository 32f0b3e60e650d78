// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/swayipc.h"

#include "platform/ipc/localsocket.h"
#include "platform/logging.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonParseError>

#include <cstring>

namespace {
constexpr char magic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr int headerSize = sizeof magic + 2 * sizeof(quint32);
// Far above anything sway sends (a tree of hundreds of windows is a few MiB).
constexpr quint32 largestPayload = 256u << 20;
}

QByteArray SwayIpc::encode(quint32 type, const QByteArray &payload)
{
    const quint32 length = static_cast<quint32>(payload.size());
    QByteArray message(magic, sizeof magic);
    message.append(reinterpret_cast<const char *>(&length), sizeof length);
    message.append(reinterpret_cast<const char *>(&type), sizeof type);
    message.append(payload);
    return message;
}

std::optional<SwayIpc::Message> SwayIpc::decode(QByteArray &buffer, bool &malformed)
{
    malformed = false;
    const qsizetype known = std::min<qsizetype>(buffer.size(), sizeof magic);
    if (std::memcmp(buffer.constData(), magic, static_cast<size_t>(known)) != 0) {
        malformed = true;
        return std::nullopt;
    }
    if (buffer.size() < headerSize)
        return std::nullopt;
    quint32 length = 0;
    Message message;
    std::memcpy(&length, buffer.constData() + sizeof magic, sizeof length);
    std::memcpy(&message.type, buffer.constData() + sizeof magic + sizeof length, sizeof message.type);
    if (length > largestPayload) {
        malformed = true;
        return std::nullopt;
    }
    if (buffer.size() < headerSize + qsizetype(length))
        return std::nullopt;
    message.payload = buffer.mid(headerSize, length);
    buffer.remove(0, headerSize + qsizetype(length));
    return message;
}

SwayIpc::SwayIpc(const QString &socketPath, int timeoutMs)
    : m_path(socketPath)
    , m_timeoutMs(timeoutMs)
{
}

SwayIpc::~SwayIpc()
{
    // Closing it here is no news to report.
    if (m_events)
        QObject::disconnect(m_events.get(), nullptr, nullptr, nullptr);
}

bool SwayIpc::connectSocket(LocalSocket &socket)
{
    if (socket.isConnected() || socket.connectTo(m_path, m_timeoutMs))
        return true;
    m_failure = SwayIpc::tr("sway's IPC socket %1 does not answer: %2.").arg(m_path, socket.errorString());
    return false;
}

std::optional<QJsonDocument> SwayIpc::request(quint32 type, const QByteArray &payload)
{
    m_failure.clear();
    if (!m_requests)
        m_requests = std::make_unique<LocalSocket>();
    if (!connectSocket(*m_requests))
        return std::nullopt;
    m_requests->write(encode(type, payload));
    QDeadlineTimer deadline(m_timeoutMs);
    QByteArray buffer;
    for (;;) {
        bool malformed = false;
        if (const std::optional<Message> reply = decode(buffer, malformed)) {
            if (reply->type != type) {
                m_failure = SwayIpc::tr("sway answered request %1 with a message of type %2.")
                                .arg(type)
                                .arg(reply->type);
                break;
            }
            QJsonParseError error{};
            const QJsonDocument json = QJsonDocument::fromJson(reply->payload, &error);
            if (error.error != QJsonParseError::NoError) {
                m_failure = SwayIpc::tr("sway's answer is not JSON: %1.").arg(error.errorString());
                break;
            }
            return json;
        }
        if (malformed) {
            m_failure = SwayIpc::tr("sway's IPC socket %1 sent something that is not an IPC message.").arg(m_path);
            break;
        }
        if (deadline.hasExpired() || !m_requests->waitForReadyRead(int(deadline.remainingTime()))) {
            if (m_requests->isConnected())
                m_failure = SwayIpc::tr("sway did not answer over its IPC socket within %1 ms.").arg(m_timeoutMs);
            else
                m_failure = SwayIpc::tr("sway's IPC connection ended without an answer: %1.")
                                .arg(m_requests->errorString());
            break;
        }
        buffer += m_requests->readAll();
    }
    // Whatever is left of that exchange must not be taken for the next answer.
    m_requests->abort();
    qCWarning(lcDesktop, "%s", qPrintable(m_failure));
    return std::nullopt;
}

QString SwayIpc::command(const QString &command)
{
    const std::optional<QJsonDocument> reply = request(RunCommand, command.toUtf8());
    if (!reply)
        return m_failure;
    // One result for each command run.
    for (const QJsonValue &result : reply->array()) {
        if (!result.toObject().value(QLatin1String("success")).toBool()) {
            const QString error = result.toObject().value(QLatin1String("error")).toString();
            return error.isEmpty() ? SwayIpc::tr("sway did not carry out \"%1\".").arg(command) : error;
        }
    }
    return reply->array().isEmpty() ? SwayIpc::tr("sway ran nothing of \"%1\".").arg(command) : QString();
}

bool SwayIpc::subscribe(const QStringList &events, std::function<void(quint32, const QJsonObject &)> handler)
{
    m_failure.clear();
    m_handler = std::move(handler);
    m_events = std::make_unique<LocalSocket>();
    if (!connectSocket(*m_events))
        return false;
    QObject::connect(m_events.get(), &LocalSocket::readyRead, m_events.get(), [this] { readEvents(); });
    QObject::connect(m_events.get(), &LocalSocket::disconnected, m_events.get(), [this] {
        qCWarning(lcDesktop, "sway closed the IPC connection that reports window changes");
    });
    const QJsonDocument names(QJsonArray::fromStringList(events));
    m_events->write(encode(Subscribe, names.toJson(QJsonDocument::Compact)));
    return m_events->isConnected();
}

void SwayIpc::readEvents()
{
    m_eventBuffer += m_events->readAll();
    for (;;) {
        bool malformed = false;
        const std::optional<Message> message = decode(m_eventBuffer, malformed);
        if (malformed) {
            qCWarning(lcDesktop, "sway sent something that is not an IPC message; no more window changes are followed");
            m_events->abort();
            return;
        }
        if (!message)
            return;
        if (message->type == Subscribe) {
            if (!QJsonDocument::fromJson(message->payload).object().value(QLatin1String("success")).toBool())
                qCWarning(lcDesktop, "sway refused to report window changes");
            continue;
        }
        if (m_handler)
            m_handler(message->type, QJsonDocument::fromJson(message->payload).object());
    }
}
