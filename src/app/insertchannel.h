#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// Lets a second start with --insert ask the running program for an
// insertion: a local socket in the user's runtime folder, owned by the one
// running copy. One request per connection: "insert WHAT\n", answered
// "ok\n" or "failed REASON\n".
class InsertChannel : public QObject
{
    Q_OBJECT
public:
    // Carries out an insertion; returns an empty string on success, else why not.
    using Handler = std::function<QString(const QString &what)>;

    explicit InsertChannel(Handler handler, QObject *parent = nullptr);
    ~InsertChannel() override;

    // Starts listening; false (and a warning) when the socket cannot be made.
    bool listen(const QString &path = defaultPath());

    static QString defaultPath();

    // The client side: sends the request and waits for the answer. Returns
    // the exit code for the process and fills message for the user.
    static int request(const QString &what, QString *message, const QString &path = defaultPath(),
                       int timeoutMs = 120000);

private:
    void serve();

    Handler m_handler;
    QLocalServer *m_server;
};
