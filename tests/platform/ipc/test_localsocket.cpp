// SPDX-License-Identifier: GPL-3.0-or-later
// The program's local sockets: what is sent arrives whole and before the
// end, the socket file is the user's alone, and nothing of anybody else's
// is removed on the way in or out.
#include "platform/ipc/localserver.h"
#include "platform/ipc/localsocket.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

class TestLocalSocket : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void largeAnswerArrivesWholeBeforeTheEnd();
    void waitingReaderGetsTheAnswerAndTheEnd();
    void socketFileIsTheUsersAlone();
    void fileInTheWayIsLeftAlone();
    void closeLeavesASocketPutInItsPlace();
    void connectingToNothingFails_data();
    void connectingToNothingFails();

private:
    // The server's side of the next connection, once the client has made it.
    static LocalSocket *served(LocalServer &server);
};

LocalSocket *TestLocalSocket::served(LocalServer &server)
{
    LocalSocket *socket = nullptr;
    (void)QTest::qWaitFor([&] { return (socket = server.nextPendingConnection()) != nullptr; }, 5000);
    return socket;
}

void TestLocalSocket::largeAnswerArrivesWholeBeforeTheEnd()
{
    QTemporaryDir dir;
    LocalServer server;
    QVERIFY2(server.listen(dir.filePath("s")), qPrintable(server.errorString()));
    LocalSocket client;
    QVERIFY(client.connectTo(dir.filePath("s"), 1000));
    QByteArray received;
    bool ended = false;
    bool readAfterEnd = false;
    connect(&client, &LocalSocket::readyRead, this, [&] {
        readAfterEnd = readAfterEnd || ended;
        received += client.readAll();
    });
    connect(&client, &LocalSocket::disconnected, this, [&] { ended = true; });

    LocalSocket *answer = served(server);
    QVERIFY(answer);
    // Far more than the socket holds: most of it goes out as the client reads.
    QByteArray text(4 << 20, '\0');
    for (int i = 0; i < text.size(); ++i)
        text[i] = char('a' + i % 26);
    answer->write(text);
    QVERIFY(answer->bytesToWrite() > 0);
    answer->disconnectFromServer();
    QVERIFY(answer->isConnected()); // until all is sent
    QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
    QVERIFY(!answer->isConnected());
    QVERIFY(!readAfterEnd);
    QCOMPARE(received.size(), text.size());
    QVERIFY(received == text);
}

void TestLocalSocket::waitingReaderGetsTheAnswerAndTheEnd()
{
    QTemporaryDir dir;
    LocalServer server;
    QVERIFY(server.listen(dir.filePath("s")));
    LocalSocket client;
    QVERIFY(client.connectTo(dir.filePath("s"), 1000));
    client.write("question\n");
    LocalSocket *answer = served(server);
    QVERIFY(answer);
    QTRY_VERIFY(answer->canReadLine());
    QCOMPARE(answer->readLine(), QByteArray("question\n"));
    QVERIFY(!answer->canReadLine());

    // A caller without an event loop (kodalin --pick) waits for its answer.
    answer->write("ok\n");
    answer->disconnectFromServer();
    QVERIFY(client.waitForReadyRead(5000));
    QCOMPARE(client.readLine(), QByteArray("ok\n"));
    QVERIFY(!client.waitForReadyRead(5000));
    QVERIFY(!client.isConnected());
    QVERIFY(!client.errorString().isEmpty());
}

void TestLocalSocket::socketFileIsTheUsersAlone()
{
    QTemporaryDir dir;
    LocalServer server;
    QVERIFY(server.listen(dir.filePath("s")));
    QCOMPARE(QFileInfo(dir.filePath("s")).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                                          | QFile::WriteOther | QFile::ExeOther | QFile::ExeGroup),
             QFile::Permissions());
    server.close();
    QVERIFY(!QFileInfo::exists(dir.filePath("s")));
}

void TestLocalSocket::fileInTheWayIsLeftAlone()
{
    QTemporaryDir dir;
    QFile notes(dir.filePath("s"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("the user's own notes");
    notes.close();
    LocalServer server;
    QVERIFY(!server.listen(dir.filePath("s")));
    QVERIFY(server.errorString().contains(dir.filePath("s")));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("the user's own notes"));
}

void TestLocalSocket::closeLeavesASocketPutInItsPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s");
    LocalServer first;
    QVERIFY(first.listen(path));
    // Another copy took the name meanwhile.
    LocalServer second;
    QVERIFY(second.listen(path));
    first.close();
    QVERIFY(QFileInfo::exists(path));
    LocalSocket client;
    QVERIFY(client.connectTo(path, 1000));
    QVERIFY(served(second));
}

void TestLocalSocket::connectingToNothingFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no file") << QStringLiteral("missing");
    QTest::newRow("path too long") << QString(200, QLatin1Char('x'));
}

void TestLocalSocket::connectingToNothingFails()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    LocalSocket client;
    QVERIFY(!client.connectTo(dir.filePath(name), 1000));
    QVERIFY(!client.isConnected());
    QVERIFY(!client.errorString().isEmpty());
    client.write("nothing\n"); // goes nowhere, harms nothing
    QVERIFY(!client.waitForReadyRead(10));
}

QTEST_GUILESS_MAIN(TestLocalSocket)
#include "test_localsocket.moc"
