// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/shellopener.h"
#include "controls.h"
#include "programrun.h"
#include "gui/main/autostartsetup.h"
#include "gui/main/mainmenus.h"
#include "gui/main/mainwindow.h"
#include "gui/main/setuppage.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestAutoStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void shellMessages_data();
    void shellMessages();
    void opensAtEveryLoadWhenOn();
    void choosingAndStartingByHand();
    void closeOther_data();
    void closeOther();
    void leavingAnEmptyBoxSwitchesOff();

private:
    void configure(const QString &program, bool autoOn);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAutoStart::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestAutoStart::configure(const QString &program, bool autoOn)
{
    {
        ProgramRun first(m_dir->filePath("Kodalin.ini"), m_dir->path());
        QVERIFY(first.start());
    }
    QSettings raw(m_dir->filePath("Kodalin.ini"), QSettings::IniFormat);
    raw.setValue("Preferences/OpenProgram", program);
    raw.setValue("Preferences/AutoOn", autoOn ? "True" : "False");
    raw.setValue("Preferences/AutoOff", autoOn ? "False" : "True");
}

void TestAutoStart::shellMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2 << "File not found";
    QTest::newRow("3") << 3 << "Path not found";
    QTest::newRow("5") << 5 << "Access Denied";
    QTest::newRow("11") << 11 << "Bad Executeable Format";
    QTest::newRow("31") << 31 << "No association for this file";
    QTest::newRow("32") << 32 << "Unknown Error!, Please try again...";
    QTest::newRow("1") << 1 << "Unknown Error!, Please try again...";
}

void TestAutoStart::shellMessages()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    RecordingShell shell;
    shell.result = code;
    ScriptedPrompts prompts;
    ShellOpener opener(shell, prompts);
    QVERIFY(!opener.shellOpen("/some/file"));
    QCOMPARE(prompts.shown().size(), 1);
    QCOMPARE(prompts.shown().first().icon, Prompts::Icon::Critical);
    QCOMPARE(prompts.shown().first().title, QStringLiteral("Kodalin"));
    QCOMPARE(prompts.shown().first().text, text);
}

void TestAutoStart::opensAtEveryLoadWhenOn()
{
    configure("/opt/editor/bin/editor", true);
    ProgramRun run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    run.shell.result = Shell::FileNotFound;
    QVERIFY(run.start());
    QCOMPARE(run.shell.opened, QStringList{"/opt/editor/bin/editor"});
    QCOMPARE(run.prompts.texts(), QStringList{"File not found"});
    QVERIFY(control<QPushButton>(run.program.mainWindow()->setupPageWidget(), "Command2")->isEnabled());

    // Loaded again after its frame was closed: opened again.
    run.program.mainWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run.program.mainWindow();
    QCOMPARE(run.shell.opened.size(), 2);

    configure("/opt/editor/bin/editor", false);
    ProgramRun off(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(off.start());
    QVERIFY(off.shell.opened.isEmpty());
}

void TestAutoStart::choosingAndStartingByHand()
{
    ProgramRun run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    SetupPage *page = run.program.mainWindow()->setupPageWidget();
    auto *start = control<QPushButton>(page, "Command1");
    // Nothing chosen: nothing to start.
    QVERIFY(!start->isEnabled());

    // A program that is not there cannot be started either.
    run.dialogs.files.push_back(m_dir->filePath("missing/editor"));
    control<QPushButton>(page, "cmdopen")->click();
    QVERIFY(!start->isEnabled());

    const QString kate = m_dir->filePath("kate");
    QFile program(kate);
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    run.dialogs.files.push_back(kate);
    control<QPushButton>(page, "cmdopen")->click();
    QCOMPARE(run.dialogs.requests.first().title, QStringLiteral("Select Program to AutoOpen"));
    QCOMPARE(run.dialogs.requests.first().folder, m_dir->path());
    QCOMPARE(control<QLineEdit>(page, "txtopenprog")->text(), kate);
    QVERIFY(start->isEnabled());

    control<QPushButton>(page, "cmdopen")->click(); // Cancel keeps the text
    QCOMPARE(control<QLineEdit>(page, "txtopenprog")->text(), kate);
    QCOMPARE(run.dialogs.requests.last().fileName, kate);

    // Typing does not change what "Start Prog." opens.
    control<QLineEdit>(page, "txtopenprog")->setText("/usr/bin/gedit");
    start->click();
    run.program.mainWindow()->menus()->action("mnuopen")->trigger();
    QCOMPARE(run.shell.opened, (QStringList{kate, kate}));
}

void TestAutoStart::closeOther_data()
{
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QList<qint64>>("processes");
    QTest::addColumn<QString>("closed"); // the close calls, or the message
    // The windows of the process it started, whatever their captions.
    QTest::newRow("by process") << QStringList{"Other", "Untitled - Kate", "Settings - Kate"}
                                << QList<qint64>{7, 4242, 4242} << "close:2 close:3";
    // Otherwise the program's window by its caption: its name, not its path.
    QTest::newRow("by name") << QStringList{"Other", "Documents - kate"} << QList<qint64>{7, 8} << "close:2";
    QTest::newRow("exact name") << QStringList{"kate"} << QList<qint64>{8} << "close:1";
    QTest::newRow("not open") << QStringList{"Other"} << QList<qint64>{7} << "/usr/bin/kate is not open.";
}

void TestAutoStart::closeOther()
{
    QFETCH(QStringList, windows);
    QFETCH(QList<qint64>, processes);
    QFETCH(QString, closed);
    ProgramRun run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    run.shell.processId = 4242;
    QVERIFY(run.start());
    SetupPage *page = run.program.mainWindow()->setupPageWidget();
    control<QLineEdit>(page, "txtopenprog")->setText("/usr/bin/kate");
    run.program.state().openProgram = "/usr/bin/kate";
    run.program.mainWindow()->menus()->action("mnuopen")->trigger(); // started as process 4242
    QCOMPARE(run.program.state().autoStartProcess, qint64(4242));
    run.desktop.windows = windows;
    run.desktop.processes = processes;
    control<QPushButton>(page, "Command2")->setEnabled(true);
    control<QPushButton>(page, "Command2")->click();
    QStringList calls = run.desktop.calls.filter(QStringLiteral("close:"));
    QCOMPARE(calls.isEmpty() ? run.prompts.texts().join(" ") : calls.join(" "), closed);
}

void TestAutoStart::leavingAnEmptyBoxSwitchesOff()
{
    configure("/usr/bin/kate", true);
    ProgramRun run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    MainWindow *window = run.program.mainWindow();
    SetupPage *page = window->setupPageWidget();
    QVERIFY(control<QRadioButton>(page, "optautoon")->isChecked());
    control<QLineEdit>(page, "txtopenprog")->clear();
    window->autoStart()->leaveProgramBox();
    QVERIFY(control<QRadioButton>(page, "optautooff")->isChecked());
    QVERIFY(!control<QRadioButton>(page, "optautoon")->isChecked());
    QVERIFY(!control<QRadioButton>(page, "optautoon")->isEnabled());
    QVERIFY(!control<QRadioButton>(page, "optautooff")->isEnabled());
    QVERIFY(!control<QPushButton>(page, "Command1")->isEnabled());
    QVERIFY(!run.program.state().autoOn);
}

QTEST_MAIN(TestAutoStart)
#include "test_autostart.moc"
