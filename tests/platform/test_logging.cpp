// SPDX-License-Identifier: GPL-3.0-or-later
// The log's areas: debug lines are off until a rule switches an area on,
// and then they come from that area alone.
#include "platform/database/integritycheck.h"
#include "platform/database/snippetdatabase.h"
#include "platform/logging.h"
#include "platform/rtf/rtfreader.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
struct Message
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<Message> captured;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    captured.append({type, QByteArray(context.category), text});
}

// Captures what is logged while it lives.
class Capture
{
public:
    Capture()
        : m_previous(qInstallMessageHandler(capture))
    {
        captured.clear();
    }
    ~Capture() { qInstallMessageHandler(m_previous); }

    // The debug lines of one category.
    static QStringList debugLines(const QByteArray &category)
    {
        QStringList lines;
        for (const Message &message : std::as_const(captured))
            if (message.type == QtDebugMsg && message.category == category)
                lines << message.text;
        return lines;
    }

private:
    QtMessageHandler m_previous;
};
} // namespace

class TestLogging : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }
    void areasShowWarningsButNoDebugLines_data();
    void areasShowWarningsButNoDebugLines();
    void ruleSwitchesAnAreaOn_data();
    void ruleSwitchesAnAreaOn();

private:
    // Does what the area logs a debug line about; returns a part of that line.
    QStringList work(const QString &area);

    QTemporaryDir m_dir;
    int m_databases = 0;
};

void TestLogging::areasShowWarningsButNoDebugLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<const QLoggingCategory *>("category");
    QTest::newRow("desktop") << "kodalin.desktop" << &lcDesktop();
    QTest::newRow("database") << "kodalin.database" << &lcDatabase();
    QTest::newRow("rtf") << "kodalin.rtf" << &lcRtf();
    QTest::newRow("shell") << "kodalin.shell" << &lcShell();
    QTest::newRow("app") << "kodalin.app" << &lcApp();
}

void TestLogging::areasShowWarningsButNoDebugLines()
{
    QFETCH(QString, name);
    QFETCH(const QLoggingCategory *, category);
    QCOMPARE(QString::fromLatin1(category->categoryName()), name);
    QVERIFY(category->isWarningEnabled());
    QVERIFY(category->isInfoEnabled());
    QVERIFY(!category->isDebugEnabled());
}

// Does something that logs in the area; returns the debug lines it gives
// when they are on.
QStringList TestLogging::work(const QString &area)
{
    if (area == QLatin1String("database")) {
        const QString path = m_dir.filePath(QStringLiteral("snippets%1.mdb").arg(++m_databases));
        SnippetDatabase::create(path);
        const SnippetDatabase database = SnippetDatabase::open(path);
        // The structure check runs in the background: its line comes now,
        // not amid a later step's.
        database.integrityCheck().waitForResult();
        return {QStringLiteral("opened %1 for reading and writing").arg(path),
                QStringLiteral("structure of %1 checked: sound").arg(path)};
    }
    RtfReader::toPlainText(QByteArrayLiteral("{\\rtf1\\ansi Kodalin}"));
    return {QStringLiteral("read 20 bytes of RTF")};
}

void TestLogging::ruleSwitchesAnAreaOn_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("rule");
    QTest::newRow("database") << "database" << "kodalin.database.debug=true";
    QTest::newRow("rtf") << "rtf" << "kodalin.rtf.debug=true";
    QTest::newRow("every area") << "rtf" << "kodalin.*.debug=true";
}

void TestLogging::ruleSwitchesAnAreaOn()
{
    QFETCH(QString, area);
    QFETCH(QString, rule);
    const QByteArray category = "kodalin." + area.toLatin1();
    Capture capture;

    work(area);
    QVERIFY2(Capture::debugLines(category).isEmpty(), "debug lines are off by default");

    QLoggingCategory::setFilterRules(QStringLiteral("kodalin.desktop.debug=true"));
    work(area);
    QVERIFY2(Capture::debugLines(category).isEmpty(), "a rule for another area leaves this one off");

    QLoggingCategory::setFilterRules(rule);
    const QStringList expected = work(area);
    QCOMPARE(Capture::debugLines(category), expected);
}

QTEST_GUILESS_MAIN(TestLogging)
#include "test_logging.moc"
