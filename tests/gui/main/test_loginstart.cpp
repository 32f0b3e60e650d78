// SPDX-License-Identifier: GPL-3.0-or-later
// "Start Kodalin at login": the box writes and removes the desktop's
// autostart entry, and shows what is really there.
#include "controls.h"
#include "gui/main/mainwindow.h"
#include "gui/main/setuppage.h"
#include "platform/shell/autostartentry.h"
#include "programrun.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLoginStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void boxWritesAndRemovesTheEntry();
    void entryThatCannotBeWrittenIsSaid();
    void execArgument_data();
    void execArgument();

private:
    QCheckBox *box(ProgramRun &run)
    {
        return control<QCheckBox>(run.program.mainWindow()->setupPageWidget(), "chkStartAtLogin");
    }

    QTemporaryDir m_dir;
};

void TestLoginStart::init()
{
    QFile::remove(AutostartEntry::defaultPath());
    QDir().rmpath(QFileInfo(AutostartEntry::defaultPath()).absolutePath());
}

void TestLoginStart::cleanup()
{
    QFile::remove(AutostartEntry::defaultPath());
    QFile::remove(QFileInfo(AutostartEntry::defaultPath()).absolutePath()); // the blocking file, if any
}

void TestLoginStart::boxWritesAndRemovesTheEntry()
{
    const QString entry = AutostartEntry::defaultPath();
    {
        ProgramRun run(m_dir.filePath("Kodalin.ini"), m_dir.path());
        QVERIFY(run.start());
        QVERIFY(!box(run)->isChecked());
        box(run)->setChecked(true);
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Started on the data folder it uses now.
        QVERIFY2(text.contains("\nExec=" + AutostartEntry::execArgument(QCoreApplication::applicationFilePath()).toUtf8()
                               + " --data-dir " + AutostartEntry::execArgument(m_dir.path()).toUtf8() + "\n"),
                 text.constData());
        QVERIFY(run.prompts.shown().isEmpty());
    }
    ProgramRun again(m_dir.filePath("Kodalin.ini"), m_dir.path());
    QVERIFY(again.start());
    QVERIFY(box(again)->isChecked());
    box(again)->setChecked(false);
    QVERIFY(!QFile::exists(entry));
}

void TestLoginStart::entryThatCannotBeWrittenIsSaid()
{
    // A file where the autostart folder should be: nothing can go in there
    // (and root ignores read-only folders).
    const QString folder = QFileInfo(AutostartEntry::defaultPath()).absolutePath();
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ProgramRun run(m_dir.filePath("Kodalin.ini"), m_dir.path());
    QVERIFY(run.start());
    run.prompts.clear();
    box(run)->setChecked(true);
    QVERIFY(!box(run)->isChecked());
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Start at login"));
    QVERIFY2(run.prompts.texts().first().contains(folder), qPrintable(run.prompts.texts().first()));
}

void TestLoginStart::execArgument_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("argument");
    QTest::newRow("plain") << "/usr/bin/kodalin" << "/usr/bin/kodalin";
    QTest::newRow("blank") << "/home/me/my apps/kodalin" << "\"/home/me/my apps/kodalin\"";
    QTest::newRow("reserved characters") << "/opt/$x`y\"z/kodalin" << "\"/opt/\\$x\\`y\\\"z/kodalin\"";
    QTest::newRow("percent") << "/opt/100%/kodalin" << "/opt/100%%/kodalin";
}

void TestLoginStart::execArgument()
{
    QFETCH(QString, path);
    QFETCH(QString, argument);
    QCOMPARE(AutostartEntry::execArgument(path), argument);
}

QTEST_MAIN(TestLoginStart)
#include "test_loginstart.moc"
