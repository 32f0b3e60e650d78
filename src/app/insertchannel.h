// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/insertprotocol.h"

#include <QObject>
#include <QString>

#include <functional>

class LocalServer;
class LocalSocket;

// Lets a second start ask the running program: a local socket in the user's
// runtime folder, owned by the one running copy, speaking InsertProtocol.
// "show" is answered once the running copy has been asked to show itself,
// "pick" once its picker is open.
class InsertChannel : public QObject
{
    Q_OBJECT
public:
    // Tells the caller how its insertion ended: empty on success, else why
    // not. Only the first call counts; it writes nothing once the caller has
    // gone.
    using Answer = std::function<void(const QString &failure)>;
    // Carries out an insertion and answers, as early as it can.
    using Handler = std::function<void(const QString &what, const Answer &answer)>;

    static constexpr int callerTimeoutMs = InsertProtocol::callerTimeoutMs;

    explicit InsertChannel(Handler handler, QObject *parent = nullptr);
    ~InsertChannel() override;

    // What "show" does; nothing when unset.
    void setShowHandler(std::function<void()> show) { m_show = std::move(show); }
    // What "pick" does; nothing when unset.
    void setPickHandler(std::function<void()> pick) { m_pick = std::move(pick); }

    // Starts listening, in place of a socket a crashed copy left behind;
    // false (and a warning) when the socket cannot be made.
    bool listen(const QString &path = defaultPath());
    // Stops listening and removes the socket file.
    void close();

    static QString defaultPath();

    // The client side: sends the request and waits for the answer. Returns
    // the exit code for the process and fills message for the user.
    static int request(const QString &what, QString *message, const QString &path = defaultPath(),
                       int timeoutMs = callerTimeoutMs);
    // The same for an exchange made elsewhere (the quick client's): the
    // exit code, and the message in the user's language.
    static int outcome(InsertProtocol::Exchange result, const QByteArray &answer, int timeoutMs, QString *message);
    // The client side of "show": true when the running copy answered.
    static bool requestShow(const QString &path = defaultPath(), int timeoutMs = showTimeoutMs);
    static constexpr int showTimeoutMs = 3000;
    // The client side of "pick": true when the running copy answered.
    static bool requestPick(const QString &path = defaultPath(), int timeoutMs = showTimeoutMs);

private:
    void serve();
    void take(LocalSocket *socket);

    Handler m_handler;
    std::function<void()> m_show;
    std::function<void()> m_pick;
    LocalServer *m_server;
};
