// SPDX-License-Identifier: GPL-3.0-or-later
// sway's IPC framing, and requests, commands and events against a server of
// the test's own that answers as sway does.
#include "platform/desktop/swayipc.h"

#include <QJsonArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

QByteArray header(quint32 length, quint32 type)
{
    QByteArray bytes("i3-ipc");
    bytes.append(reinterpret_cast<const char *>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char *>(&type), sizeof type);
    return bytes;
}

// Plays sway: answers each request from a table by its type; sends events when told.
class FakeSway
{
public:
    QHash<quint32, QByteArray> answers;
    QList<SwayIpc::Message> received;
    bool silent = false;

    FakeSway()
    {
        QLocalServer::removeServer(path());
        QVERIFY(m_server.listen(path()));
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                m_clients.append(socket);
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }
    QString path() const { return m_dir.filePath(QStringLiteral("sway-ipc.sock")); }
    void sendEvent(quint32 type, const QByteArray &payload)
    {
        for (QLocalSocket *client : std::as_const(m_clients))
            client->write(SwayIpc::encode(type, payload));
    }

private:
    void answer(QLocalSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        bool malformed = false;
        while (const std::optional<SwayIpc::Message> message = SwayIpc::decode(buffer, malformed)) {
            received.append(*message);
            if (!silent)
                socket->write(SwayIpc::encode(message->type, answers.value(message->type)));
        }
    }

    QTemporaryDir m_dir;
    QLocalServer m_server;
    QList<QLocalSocket *> m_clients;
    QHash<QLocalSocket *, QByteArray> m_buffers;
};

}

class TestSwayIpc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encodes();
    void decodes_data();
    void decodes();
    void requestGetsItsAnswer();
    void commandsReportSwaysErrors();
    void silentServerTimesOut();
    void missingSocketFails();
    void eventsReachTheHandler();
};

void TestSwayIpc::encodes()
{
    QCOMPARE(SwayIpc::encode(SwayIpc::RunCommand, "focus"), header(5, 0) + "focus");
    QCOMPARE(SwayIpc::encode(SwayIpc::GetTree, {}), header(0, 4));
}

void TestSwayIpc::decodes_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("malformed");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("left");

    const QByteArray message = header(2, 4) + "{}";
    QTest::newRow("one message") << message << true << false << QByteArray("{}") << QByteArray();
    QTest::newRow("two messages: the first") << message + header(0, 7) << true << false << QByteArray("{}")
                                             << header(0, 7);
    QTest::newRow("half a header") << message.left(8) << false << false << QByteArray() << message.left(8);
    QTest::newRow("payload still coming") << message.left(15) << false << false << QByteArray() << message.left(15);
    QTest::newRow("empty") << QByteArray() << false << false << QByteArray() << QByteArray();
    QTest::newRow("not the magic") << QByteArray("HTTP/1.1 200 OK") << false << true << QByteArray()
                                   << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("not the magic, early") << QByteArray("i3-x") << false << true << QByteArray() << QByteArray("i3-x");
    QTest::newRow("absurd length") << header(0xffffffffu, 4) << false << true << QByteArray() << header(0xffffffffu, 4);
}

void TestSwayIpc::decodes()
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, whole);
    QFETCH(bool, malformed);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, left);

    bool bad = !malformed;
    const std::optional<SwayIpc::Message> message = SwayIpc::decode(buffer, bad);
    QCOMPARE(message.has_value(), whole);
    QCOMPARE(bad, malformed);
    if (message) {
        QCOMPARE(message->type, quint32(SwayIpc::GetTree));
        QCOMPARE(message->payload, payload);
    }
    QCOMPARE(buffer, left);
}

void TestSwayIpc::requestGetsItsAnswer()
{
    FakeSway sway;
    sway.answers[SwayIpc::GetTree] = R"({"id": 1, "type": "root"})";
    std::optional<QJsonDocument> reply;
    // The server answers from this thread's event loop, which a blocking
    // request does not run: it runs on another thread here.
    QThread *thread = QThread::create([&] {
        SwayIpc client(sway.path(), 5000);
        reply = client.request(SwayIpc::GetTree);
    });
    thread->start();
    QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 10000);
    delete thread;
    QVERIFY(reply.has_value());
    QCOMPARE(reply->object().value(QLatin1String("type")).toString(), QStringLiteral("root"));
    QCOMPARE(sway.received.size(), 1);
    QCOMPARE(sway.received.first().type, quint32(SwayIpc::GetTree));
}

void TestSwayIpc::commandsReportSwaysErrors()
{
    FakeSway sway;
    QString result;
    const auto run = [&](const QByteArray &answer, const QString &command) {
        sway.answers[SwayIpc::RunCommand] = answer;
        QThread *thread = QThread::create([&] { result = SwayIpc(sway.path(), 5000).command(command); });
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 10000);
        delete thread;
    };
    run(R"([{"success": true}])", QStringLiteral("[con_id=5] focus"));
    QCOMPARE(result, QString());
    QCOMPARE(sway.received.last().payload, QByteArray("[con_id=5] focus"));
    run(R"([{"success": false, "parse_error": false, "error": "No matching node."}])",
        QStringLiteral("[con_id=9] focus"));
    QCOMPARE(result, QStringLiteral("No matching node."));
    run(R"([{"success": false}])", QStringLiteral("[con_id=9] kill"));
    QVERIFY2(result.contains(QLatin1String("[con_id=9] kill")), qPrintable(result));
}

void TestSwayIpc::silentServerTimesOut()
{
    FakeSway sway;
    sway.silent = true;
    QString failure;
    bool answered = true;
    QThread *thread = QThread::create([&] {
        SwayIpc client(sway.path(), 300);
        answered = client.request(SwayIpc::GetVersion).has_value();
        failure = client.failure();
    });
    thread->start();
    QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 10000);
    delete thread;
    QVERIFY(!answered);
    QVERIFY2(failure.contains(QLatin1String("300 ms")), qPrintable(failure));
}

void TestSwayIpc::missingSocketFails()
{
    QTemporaryDir dir;
    SwayIpc ipc(dir.filePath(QStringLiteral("gone.sock")), 1000);
    QVERIFY(!ipc.request(SwayIpc::GetVersion));
    QVERIFY2(ipc.failure().contains(QLatin1String("gone.sock")), qPrintable(ipc.failure()));
    QVERIFY(!ipc.command(QStringLiteral("focus")).isEmpty());
}

void TestSwayIpc::eventsReachTheHandler()
{
    FakeSway sway;
    sway.answers[SwayIpc::Subscribe] = R"({"success": true})";
    SwayIpc ipc(sway.path(), 5000);
    QList<QPair<quint32, QJsonObject>> events;
    QVERIFY(ipc.subscribe({QStringLiteral("window")},
                          [&](quint32 type, const QJsonObject &event) { events.append({type, event}); }));
    QTRY_COMPARE_WITH_TIMEOUT(sway.received.size(), 1, 5000);
    QCOMPARE(sway.received.first().type, quint32(SwayIpc::Subscribe));
    QCOMPARE(sway.received.first().payload, QByteArray(R"(["window"])"));

    sway.sendEvent(SwayIpc::WindowEvent, R"({"change": "focus", "container": {"id": 7}})");
    sway.sendEvent(SwayIpc::WindowEvent, R"({"change": "title", "container": {"id": 8}})");
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, 5000);
    QCOMPARE(events.first().first, SwayIpc::WindowEvent);
    QCOMPARE(events.first().second.value(QLatin1String("change")).toString(), QStringLiteral("focus"));
    QCOMPARE(events.last().second.value(QLatin1String("container")).toObject().value(QLatin1String("id")).toInt(), 8);
}

QTEST_GUILESS_MAIN(TestSwayIpc)
#include "test_swayipc.moc"
