// The paste keys as other toolkits take them. "%EP" opens the Edit menu with
// Alt+E and picks "Paste" by its mnemonic: Qt menus take P with or without
// Shift, GTK menus only without. So the keys our own target saw are checked,
// and a real GTK 3 program with a menu bar (Mousepad) receives insertions in
// both target modes, byte for byte.
#include "app/program.h"
#include "core/insert/inserttarget.h"
#include "core/settings/inisettingsstore.h"
#include "fakeclock.h"
#include "gui/bar/buttonbar.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/textpage.h"
#include "platform/desktop/x11desktop.h"
#include "recordingshell.h"
#include "recordingterminator.h"
#include "scripteddialogs.h"
#include "scriptedprompts.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString vbCaption = InsertTarget::visualBasicCaption;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Runs a tool to its end; its error output on failure.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QLatin1String(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

}

class TestMenuKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void qtTargetSeesThePlainMnemonic();
    void gtkProgramTakesBothModes_data();
    void gtkProgramTakesBothModes();

private:
    void insertPage(int page, const QString &text);

    QTemporaryDir m_dir;
    QString m_previous;
    QProcess m_mousepad;
    QByteArray m_saved; // what the GTK program's file should hold
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<RecordingTerminator> m_terminator;
    std::unique_ptr<IniSettingsStore> m_store;
    std::unique_ptr<X11Desktop> m_desktop;
    std::unique_ptr<RecordingShell> m_shell;
    std::unique_ptr<Program> m_program;
};

void TestMenuKeys::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    m_previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_prompts->setAutoAcknowledge(true);
    m_prompts->answerAlways(QStringLiteral("Database Maintaince"), Prompts::Answer::Yes);
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_clock = std::make_unique<FakeClock>();
    m_clock->setStepMs(500);
    m_terminator = std::make_unique<RecordingTerminator>();
    m_store = std::make_unique<IniSettingsStore>(m_dir.filePath("Kodalin.ini"));
    m_desktop = std::make_unique<X11Desktop>();
    m_shell = std::make_unique<RecordingShell>();
    m_program = std::make_unique<Program>(
        Program::Seams{*m_prompts, *m_dialogs, *m_clock, *m_terminator, *m_store, *m_desktop, *m_shell});
    QVERIFY(m_program->main());
}

void TestMenuKeys::cleanupTestCase()
{
    m_program.reset();
    if (m_mousepad.state() != QProcess::NotRunning) {
        m_mousepad.kill();
        m_mousepad.waitForFinished(5000);
    }
    QDir::setCurrent(m_previous);
}

void TestMenuKeys::insertPage(int page, const QString &text)
{
    m_program->mainWindow()->textPage(page)->textBox()->setPlainText(text);
    QTest::mouseClick(m_program->buttonBar()->pageButton(page), Qt::LeftButton);
}

void TestMenuKeys::qtTargetSeesThePlainMnemonic()
{
    const QString keys = m_dir.filePath("keys.txt");
    const QString received = m_dir.filePath("received.txt");
    QProcess target;
    target.start(qEnvironmentVariable("KODALIN_BINARY_DIR") + "/tools/targetwindow/targetwindow",
                 {"--caption", "Project1 - " + vbCaption, "--out", received, "--keys", keys});
    QVERIFY(target.waitForStarted());
    QVERIFY(target.waitForReadyRead(20000));
    QVERIFY2(target.readLine().startsWith("ready"), target.readAllStandardError().constData());

    m_program->target().useVB = true;
    insertPage(3, QStringLiteral("Dim x"));
    QTRY_COMPARE(fileBytes(received), QByteArray("Dim x"));
    QVERIFY2(m_prompts->shown().isEmpty(), qPrintable(m_prompts->texts().join('\n')));
    // Alt+E opened the menu; P came without Shift.
    QCOMPARE(fileBytes(keys), QByteArray("Alt+E\nP\n"));

    target.kill();
    target.waitForFinished(5000);
}

void TestMenuKeys::gtkProgramTakesBothModes_data()
{
    QTest::addColumn<bool>("useVB");
    QTest::addColumn<QString>("text");
    QTest::newRow("Visual Basic mode: Alt+E, P") << true << QStringLiteral("' Größe: 3 €\nSub Main()\n");
    QTest::newRow("other program: Ctrl+V") << false << QStringLiteral("x = \"中文\"\tEnd");
}

void TestMenuKeys::gtkProgramTakesBothModes()
{
    QFETCH(bool, useVB);
    QFETCH(QString, text);

    // The file's name makes the window's caption start with the Visual Basic
    // caption; the other mode finds it by the end of its caption.
    const QString file = m_dir.filePath(vbCaption);
    if (m_mousepad.state() == QProcess::NotRunning) {
        const QString mousepad = QStandardPaths::findExecutable(QStringLiteral("mousepad"));
        if (mousepad.isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("mousepad is not installed: scripts/install-deps.sh installs it");
            QSKIP("mousepad is not installed (scripts/install-deps.sh installs it)");
        }
        QFile empty(file);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // Its settings in a file of its own: the caption without the folder, no session bus needed.
        const QString config = m_dir.filePath("gtk-config");
        QVERIFY(QDir().mkpath(config + "/glib-2.0/settings"));
        QFile keyfile(config + "/glib-2.0/settings/keyfile");
        QVERIFY(keyfile.open(QIODevice::WriteOnly));
        keyfile.write("[org/xfce/mousepad/preferences/window]\npath-in-title=false\n");
        keyfile.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GSETTINGS_BACKEND", "keyfile");
        environment.insert("XDG_CONFIG_HOME", config);
        environment.insert("NO_AT_BRIDGE", "1");
        environment.remove("QT_QPA_PLATFORM");
        m_mousepad.setProcessEnvironment(environment);
        m_mousepad.setWorkingDirectory(m_dir.path());
        m_mousepad.start(mousepad, {vbCaption});
        QVERIFY(m_mousepad.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop->findWindow(vbCaption + " - Mousepad") != 0, 20000);
    }

    InsertTarget &target = m_program->target();
    target.useVB = useVB;
    target.otherName = QStringLiteral("Mousepad");
    target.otherCaption = QStringLiteral("Mousepad");
    insertPage(3, text);
    QVERIFY2(m_prompts->shown().isEmpty(), qPrintable(m_prompts->texts().join('\n')));

    // The insertion left Mousepad active: save there and read its file.
    const QString saveFailure = run(QStringLiteral("xdotool"), {"key", "--clearmodifiers", "ctrl+s"});
    QVERIFY2(saveFailure.isEmpty(), qPrintable(saveFailure));
    m_saved += text.toUtf8();
    QTRY_COMPARE(fileBytes(file), m_saved);
    // Saved, the caption is the plain one again for the next insertion.
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->findWindow(vbCaption + " - Mousepad") != 0, 5000);
}

QTEST_MAIN(TestMenuKeys)
#include "test_menukeys.moc"
