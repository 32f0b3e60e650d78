// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's side of "kodalin --insert": the caller may leave at
// any moment, and the program must not care.
#include "app/insertchannel.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestInsertChannel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void callerThatLeavesDuringTheBoxDoesNotHarmTheProgram();
    void answerComesBeforeTheBoxIsAnswered();
    void socketOfACrashedCopyIsReplacedAndRemovedAtClose();
    void secondCopyAsksToBeShown();

private:
    // Connects and sends a request without waiting: the channel answers on
    // this same thread.
    static bool ask(QLocalSocket &caller, const QString &path, const QByteArray &request);
};

bool TestInsertChannel::ask(QLocalSocket &caller, const QString &path, const QByteArray &request)
{
    caller.connectToServer(path);
    if (!caller.waitForConnected(5000))
        return false;
    caller.write(request);
    return caller.flush();
}

void TestInsertChannel::callerThatLeavesDuringTheBoxDoesNotHarmTheProgram()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kodalin.socket");
    QLocalSocket leaving;
    QStringList requests;
    InsertChannel *self = nullptr;
    InsertChannel channel([&](const QString &what, const InsertChannel::Answer &answer) {
        requests << what;
        if (what != QLatin1String("4")) {
            answer(QString());
            return;
        }
        // The insertion failed and its box waits for the user (the event
        // loop runs); meanwhile the caller gives up, and its connection goes.
        QPointer<QLocalSocket> served = self->findChild<QLocalSocket *>();
        QVERIFY(served);
        leaving.abort();
        QTRY_VERIFY(served.isNull());
        // The box is answered; the insertion ends.
        answer(QStringLiteral("no window's caption matches \"e2e target\"."));
        answer(QStringLiteral("the insertion did not take place."));
    });
    self = &channel;
    QVERIFY(channel.listen(path));
    QVERIFY(ask(leaving, path, "insert 4\n"));
    QTRY_COMPARE(requests, QStringList{"4"});

    // Still serving.
    QLocalSocket next;
    QVERIFY(ask(next, path, "insert 5\n"));
    QTRY_VERIFY(next.canReadLine());
    QCOMPARE(next.readLine(), QByteArray("ok\n"));
    QCOMPARE(requests, (QStringList{"4", "5"}));
}

void TestInsertChannel::answerComesBeforeTheBoxIsAnswered()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kodalin.socket");
    QLocalSocket caller;
    bool boxAnswered = false;
    InsertChannel channel([&](const QString &, const InsertChannel::Answer &answer) {
        answer(QStringLiteral("no window's caption matches \"notes\"."));
        // The box about the failure waits for the user; the caller has its
        // answer meanwhile.
        QTRY_VERIFY(caller.canReadLine());
        boxAnswered = true;
        answer(QStringLiteral("the insertion did not take place."));
    });
    QVERIFY(channel.listen(path));
    QVERIFY(ask(caller, path, "insert 3\n"));
    QTRY_VERIFY(boxAnswered);
    QCOMPARE(caller.readLine(), QByteArray("failed no window's caption matches \"notes\".\n"));
    QTRY_COMPARE(caller.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(caller.readAll(), QByteArray());
}

void TestInsertChannel::socketOfACrashedCopyIsReplacedAndRemovedAtClose()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kodalin.socket");
    {
        // What a copy that was killed leaves: a socket file nobody listens on.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    }
    QVERIFY(QFileInfo(path).exists());
    QLocalSocket refused;
    refused.connectToServer(path);
    QVERIFY(!refused.waitForConnected(5000));

    InsertChannel channel([](const QString &, const InsertChannel::Answer &answer) { answer(QString()); });
    QVERIFY(channel.listen(path));
    QLocalSocket caller;
    QVERIFY(ask(caller, path, "insert 1\n"));
    QTRY_VERIFY(caller.canReadLine());
    QCOMPARE(caller.readLine(), QByteArray("ok\n"));

    channel.close();
    QVERIFY(!QFileInfo::exists(path));
}

void TestInsertChannel::secondCopyAsksToBeShown()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kodalin.socket");
    QVERIFY(!InsertChannel::requestShow(path)); // nobody listens

    int shown = 0;
    InsertChannel channel([](const QString &, const InsertChannel::Answer &) { QFAIL("no insertion was asked for"); });
    channel.setShowHandler([&shown] { ++shown; });
    QVERIFY(channel.listen(path));
    // As a second copy asks, waiting for its answer: answered once shown.
    std::future<bool> answered = std::async(std::launch::async, [path] { return InsertChannel::requestShow(path); });
    QTRY_VERIFY(answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(answered.get());
    QCOMPARE(shown, 1);
}

QTEST_GUILESS_MAIN(TestInsertChannel)
#include "test_insertchannel.moc"
