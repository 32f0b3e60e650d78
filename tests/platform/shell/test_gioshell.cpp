#include "platform/shell/gioshell.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gio/gio.h>

class TestGioShell : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failuresAreNamed_data();
    void failuresAreNamed();
    void startsAProgramInItsFolder();
    void fileWithoutApplication();

private:
    QTemporaryDir m_dir;
};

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

QTEST_GUILESS_MAIN(TestGioShell)
#include "test_gioshell.moc"
