// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's side of "kodalin --insert": the caller may leave at
// any moment, and the program must not care. And the quick caller, which
// asks before any of the program's libraries is loaded.
#include "app/insertchannel.h"
#include "app/quickinsert.h"
#include "platform/ipc/localsocket.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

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
    void quickCallerAsksTheRunningProgram();
    void quickCallerLeavesTheRestToTheProgram_data();
    void quickCallerLeavesTheRestToTheProgram();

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
        QPointer<LocalSocket> served = self->findChild<LocalSocket *>();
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

namespace {
// Runs QuickInsert::run on a thread of its own: it waits for its answer,
// which the channel gives on this one.
std::future<std::optional<QuickInsert::Result>> quickInsert(QStringList arguments)
{
    return std::async(std::launch::async, [arguments] {
        std::vector<QByteArray> bytes;
        for (const QString &argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        return QuickInsert::run(int(argv.size()) - 1, argv.data());
    });
}

// A private runtime folder, as the desktop's session makes one.
std::unique_ptr<QTemporaryDir> runtimeFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir->path()));
    return dir;
}
} // namespace

void TestInsertChannel::quickCallerAsksTheRunningProgram()
{
    const auto runtime = runtimeFolder();
    QStringList requests;
    InsertChannel channel([&](const QString &what, const InsertChannel::Answer &answer) {
        requests << what;
        answer(what == QLatin1String("4") ? QStringLiteral("no window's caption matches \"notes\".") : QString());
    });
    QVERIFY(channel.listen(InsertChannel::defaultPath()));
    QCOMPARE(InsertChannel::defaultPath(), runtime->filePath("kodalin.socket"));

    for (const auto &[arguments, ok] : {std::pair{QStringList{"kodalin", "--insert", "3"}, true},
                                        std::pair{QStringList{"kodalin", "--insert=Template"}, true},
                                        std::pair{QStringList{"kodalin", "--insert", "4"}, false}}) {
        auto answered = quickInsert(arguments);
        QTRY_VERIFY(answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        const std::optional<QuickInsert::Result> result = answered.get();
        QVERIFY(result.has_value());
        QCOMPARE(result->exchange, InsertProtocol::Exchange::Answered);
        QCOMPARE(result->ok(), ok);
        if (!ok) {
            // The program tells the user why, in the user's language.
            QString message;
            QCOMPARE(InsertChannel::outcome(result->exchange, QByteArray::fromStdString(result->answer),
                                            InsertChannel::callerTimeoutMs, &message),
                     1);
            QCOMPARE(message, QStringLiteral("The insertion failed: no window's caption matches \"notes\"."));
        }
    }
    QCOMPARE(requests, (QStringList{"3", "template", "4"}));
}

void TestInsertChannel::quickCallerLeavesTheRestToTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("privateFolder");
    QTest::newRow("no one listening") << QStringList{"kodalin", "--insert", "3"} << false << true;
    QTest::newRow("runtime folder open to others") << QStringList{"kodalin", "--insert", "3"} << true << false;
    QTest::newRow("no page 7") << QStringList{"kodalin", "--insert", "7"} << true << true;
    QTest::newRow("an extra argument") << QStringList{"kodalin", "--insert", "3", "x"} << true << true;
    QTest::newRow("toolkit option") << QStringList{"kodalin", "--insert", "3", "-platform", "xcb"} << true << true;
    QTest::newRow("the program itself") << QStringList{"kodalin"} << true << true;
    QTest::newRow("help") << QStringList{"kodalin", "--help"} << true << true;
}

void TestInsertChannel::quickCallerLeavesTheRestToTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, listening);
    QFETCH(bool, privateFolder);
    const auto runtime = runtimeFolder();
    if (!privateFolder)
        QFile::setPermissions(runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                   | QFile::ExeOther);
    bool asked = false;
    InsertChannel channel([&asked](const QString &, const InsertChannel::Answer &answer) {
        asked = true;
        answer(QString());
    });
    if (listening)
        QVERIFY(channel.listen(runtime->filePath("kodalin.socket")));
    auto answered = quickInsert(arguments);
    QTRY_VERIFY(answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(!answered.get().has_value());
    QVERIFY(!asked);
}

QTEST_GUILESS_MAIN(TestInsertChannel)
#include "test_insertchannel.moc"
