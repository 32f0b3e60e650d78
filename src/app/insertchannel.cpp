#include "app/insertchannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

InsertChannel::InsertChannel(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &InsertChannel::serve);
}

InsertChannel::~InsertChannel() = default;

QString InsertChannel::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("kodalin.socket"));
}

bool InsertChannel::listen(const QString &path)
{
    // Only the one running copy gets here: a socket left by a copy that
    // crashed is stale.
    QLocalServer::removeServer(path);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        qWarning("Kodalin: cannot offer insertions to --insert at %s: %s", qPrintable(path),
                 qPrintable(m_server->errorString()));
        return false;
    }
    return true;
}

void InsertChannel::serve()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QString line = QString::fromUtf8(socket->readLine()).trimmed();
            QString answer;
            if (!line.startsWith(QLatin1String("insert "))) {
                answer = QStringLiteral("failed unknown request\n");
            } else {
                const QString failure = m_handler(line.mid(7));
                answer = failure.isEmpty() ? QStringLiteral("ok\n") : QStringLiteral("failed ") + failure + '\n';
            }
            socket->write(answer.toUtf8());
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

int InsertChannel::request(const QString &what, QString *message, const QString &path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(3000)) {
        *message = QStringLiteral("Kodalin is not running: start it first, then ask it to insert.");
        return 1;
    }
    socket.write(QStringLiteral("insert %1\n").arg(what).toUtf8());
    socket.flush();
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            *message = QStringLiteral("Kodalin did not answer the insertion request.");
            return 1;
        }
        answer += socket.readAll();
    }
    const QString text = QString::fromUtf8(answer).trimmed();
    if (text == QLatin1String("ok")) {
        message->clear();
        return 0;
    }
    *message = QStringLiteral("The insertion failed: ") + text.mid(QStringLiteral("failed ").size());
    return 1;
}
