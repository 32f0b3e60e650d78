// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/insertchannel.h"

#include "platform/ipc/localserver.h"
#include "platform/ipc/localsocket.h"
#include "platform/logging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

#include <cstring>
#include <memory>
#include <utility>

InsertChannel::InsertChannel(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_server(new LocalServer(this))
{
    connect(m_server, &LocalServer::newConnection, this, &InsertChannel::serve);
}

InsertChannel::~InsertChannel() = default;

QString InsertChannel::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QLatin1String(InsertProtocol::socketName));
}

bool InsertChannel::listen(const QString &path)
{
    // Only the one running copy gets here: a socket left by a copy that
    // crashed is stale, and the server replaces it.
    if (!m_server->listen(path)) {
        qCWarning(lcApp, "cannot offer insertions to --insert at %s: %s", qPrintable(path),
                  qPrintable(m_server->errorString()));
        return false;
    }
    return true;
}

void InsertChannel::close()
{
    m_server->close(); // removes the socket file too, if still ours
}

void InsertChannel::serve()
{
    while (LocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &LocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &LocalSocket::readyRead, this, [this, socket] { take(socket); });
    }
}

void InsertChannel::take(LocalSocket *socket)
{
    if (!socket->canReadLine())
        return;
    disconnect(socket, &LocalSocket::readyRead, this, nullptr); // one request per connection
    const QString line = QString::fromUtf8(socket->readLine()).trimmed();

    // The caller may go while its insertion runs, or while a box about it
    // waits for the user (its time-out passed, or it was killed): then its
    // socket is closed, and deleted once the event loop gets to it.
    const QPointer<LocalSocket> caller(socket);
    const auto connected = [caller] { return caller && caller->isConnected(); };
    const auto answered = std::make_shared<bool>(false);
    const Answer answer = [caller, connected, answered](const QString &failure) {
        if (std::exchange(*answered, true) || !connected())
            return;
        const QString text = failure.isEmpty() ? QLatin1String(InsertProtocol::okAnswer) + QLatin1Char('\n')
                                               : QLatin1String(InsertProtocol::failedAnswer) + failure + QLatin1Char('\n');
        caller->write(text.toUtf8());
        caller->disconnectFromServer();
    };
    const bool show = line + QLatin1Char('\n') == QLatin1String(InsertProtocol::showRequest);
    if (show || line + QLatin1Char('\n') == QLatin1String(InsertProtocol::pickRequest)) {
        // Not from inside the socket's own signal, as for an insertion.
        const std::function<void()> &handler = show ? m_show : m_pick;
        QMetaObject::invokeMethod(
            this,
            [&handler, answer] {
                if (handler)
                    handler();
                answer(QString());
            },
            Qt::QueuedConnection);
        return;
    }
    const QLatin1String insert(InsertProtocol::insertRequest);
    if (!line.startsWith(insert)) {
        answer(tr("unknown request"));
        return;
    }
    // Not from inside the socket's own signal: the insertion runs the event
    // loop, which may delete the socket under our feet.
    QMetaObject::invokeMethod(
        this,
        [this, connected, answer, what = line.mid(insert.size())] {
            // A caller that gave up before its turn came has already told its
            // user that nothing happened.
            if (connected())
                m_handler(what, answer);
        },
        Qt::QueuedConnection);
}

namespace {

using InsertProtocol::Exchange;

// The client's half of one request: sends the line and reads the answer line.
Exchange exchange(const QString &path, const QByteArray &request, int timeoutMs, QByteArray *answer)
{
    LocalSocket socket;
    if (!socket.connectTo(path, InsertProtocol::connectTimeoutMs))
        return Exchange::NotRunning;
    socket.write(request);
    const QDeadlineTimer deadline(timeoutMs);
    while (!answer->contains('\n')) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return deadline.hasExpired() ? Exchange::TimedOut : Exchange::Ended;
        *answer += socket.readAll();
    }
    return Exchange::Answered;
}

} // namespace

bool InsertChannel::requestShow(const QString &path, int timeoutMs)
{
    QByteArray answer;
    return exchange(path, InsertProtocol::showRequest, timeoutMs, &answer) == Exchange::Answered
           && answer.trimmed() == InsertProtocol::okAnswer;
}

bool InsertChannel::requestPick(const QString &path, int timeoutMs)
{
    QByteArray answer;
    return exchange(path, InsertProtocol::pickRequest, timeoutMs, &answer) == Exchange::Answered
           && answer.trimmed() == InsertProtocol::okAnswer;
}

int InsertChannel::request(const QString &what, QString *message, const QString &path, int timeoutMs)
{
    QByteArray answer;
    const Exchange result = exchange(path, QByteArray(InsertProtocol::insertRequest) + what.toUtf8() + '\n',
                                     timeoutMs, &answer);
    return outcome(result, answer, timeoutMs, message);
}

int InsertChannel::outcome(InsertProtocol::Exchange result, const QByteArray &answer, int timeoutMs, QString *message)
{
    switch (result) {
    case Exchange::NotRunning:
        *message = tr("Kodalin is not running: start it first, then ask it to insert.");
        return 1;
    case Exchange::TimedOut:
        *message = tr("Kodalin did not answer the insertion request within %1 seconds.").arg(timeoutMs / 1000);
        return 1;
    case Exchange::Ended:
        *message = tr("Kodalin ended the insertion request without an answer.");
        return 1;
    case Exchange::Answered:
        break;
    }
    const QString text = QString::fromUtf8(answer).trimmed();
    if (text == QLatin1String(InsertProtocol::okAnswer)) {
        message->clear();
        return 0;
    }
    *message = tr("The insertion failed: %1").arg(text.mid(qsizetype(std::strlen(InsertProtocol::failedAnswer))));
    return 1;
}
