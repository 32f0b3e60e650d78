// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/gioshell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gio/gio.h>

class TestGioShell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void failuresAreNamed_data();
    void failuresAreNamed();
    void startsAProgramInItsFolder();
    void fileWithoutApplication();
    void namesTheDefaultApplication();
    void launchesAnApplication();
    void startsAProgram();

private:
    // A script that writes "started" into the file mark.
    QString markingScript(const QString &name, const QString &mark);

    QTemporaryDir m_dir;
    QTemporaryDir m_desktop; // the user's applications and their defaults
};

void TestGioShell::initTestCase()
{
    // Before GIO reads them: an editor of our own is the user's default
    // application for plain text.
    const QString applications = m_desktop.filePath("share/applications");
    QVERIFY(QDir().mkpath(applications));
    QVERIFY(QDir().mkpath(m_desktop.filePath("config")));
    const QString script = markingScript(QStringLiteral("editor.sh"), m_desktop.filePath("editor-started"));
    QFile entry(applications + QStringLiteral("/kodalin-test-editor.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Kodalin test editor\nExec=" + QFile::encodeName(script)
                + "\nMimeType=text/plain;\n");
    entry.close();
    QFile defaults(m_desktop.filePath("config/mimeapps.list"));
    QVERIFY(defaults.open(QIODevice::WriteOnly));
    defaults.write("[Default Applications]\ntext/plain=kodalin-test-editor.desktop\n");
    defaults.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_desktop.filePath("share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_desktop.filePath("config")));
    // GIO would announce a launch on the session bus; without one it must
    // not start a bus of its own for the X display.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qunsetenv("DISPLAY");
}

QString TestGioShell::markingScript(const QString &name, const QString &mark)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\necho started > '" + QFile::encodeName(mark) + "'\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return path;
}

void TestGioShell::failuresAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // empty name: no file made
    QTest::addColumn<bool>("executable");
    QTest::addColumn<int>("code");
    QTest::newRow("missing file") << "missing.exe" << QByteArray() << false << 2;
    QTest::newRow("missing folder") << "no/such/folder/prog" << QByteArray() << false << 3;
    QTest::newRow("empty path") << "" << QByteArray() << false << 2;
    QTest::newRow("executable without a program format") << "notes.sh" << QByteArray("echo hi\n") << true << 11;
}

void TestGioShell::failuresAreNamed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(int, code);
    const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    GioShell shell;
    QCOMPARE(shell.open(path), code);
}

void TestGioShell::startsAProgramInItsFolder()
{
    // A script that leaves a mark in the folder it runs in.
    const QString path = m_dir.filePath("mark.sh");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\npwd > started-here\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    GioShell shell;
    QVERIFY(shell.open(path) > Shell::lastErrorCode);
    QTRY_VERIFY(QFileInfo(m_dir.filePath("started-here")).size() > 0);
    QFile mark(m_dir.filePath("started-here"));
    QVERIFY(mark.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(mark.readAll()).trimmed(), QDir(m_dir.path()).canonicalPath());
}

void TestGioShell::fileWithoutApplication()
{
    const QString path = m_dir.filePath("data.kodalin-unknown");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64, '\x01'));
    file.close();
    bool isProgram = true;
    const int checked = GioShell::check(path, &isProgram);
    QVERIFY(!isProgram);
    GAppInfo *handler = g_app_info_get_default_for_type("application/octet-stream", FALSE);
    if (handler) {
        g_object_unref(handler);
        QSKIP("this desktop opens any file");
    }
    QCOMPARE(checked, int(Shell::NoAssociation));
}

void TestGioShell::namesTheDefaultApplication()
{
    GioShell shell;
    QCOMPARE(shell.defaultApplicationFor(QStringLiteral("text/plain")), QStringLiteral("kodalin-test-editor.desktop"));
}

void TestGioShell::launchesAnApplication()
{
    GioShell shell;
    QVERIFY(shell.launchApplication(QStringLiteral("kodalin-test-editor.desktop")));
    QTRY_VERIFY(QFileInfo(m_desktop.filePath("editor-started")).size() > 0);
    QTest::ignoreMessage(QtWarningMsg, "no application has the desktop file id kodalin-no-such-editor.desktop");
    QVERIFY(!shell.launchApplication(QStringLiteral("kodalin-no-such-editor.desktop")));
}

void TestGioShell::startsAProgram()
{
    const QString mark = m_dir.filePath("program-started");
    GioShell shell;
    QVERIFY(shell.startProgram(markingScript(QStringLiteral("program.sh"), mark)));
    QTRY_VERIFY(QFileInfo(mark).size() > 0);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("could not start ") + m_dir.filePath("no-such-program")));
    QVERIFY(!shell.startProgram(m_dir.filePath("no-such-program")));
}

QTEST_GUILESS_MAIN(TestGioShell)
#include "test_gioshell.moc"
