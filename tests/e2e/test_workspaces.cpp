// Workspaces on a real window manager: a target on another workspace is
// reached (the window manager shows its workspace), and the Button Bar, while
// on top, is on every workspace.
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
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

const QString caption = QStringLiteral("Workspace Target");

// Runs a tool to its end and gives its output; a failure names the tool.
QByteArray run(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAllStandardError().constData());
    return process.readAllStandardOutput().trimmed();
}

// A CARDINAL property's value as xprop prints it, e.g. "1", "4294967295".
QByteArray cardinal(const QStringList &where, const char *property)
{
    bool ok = false;
    const QByteArray line = run(QStringLiteral("xprop"), where + QStringList{QString::fromLatin1(property)}, &ok);
    const int equals = line.indexOf('=');
    return ok && equals > 0 ? line.mid(equals + 1).trimmed() : QByteArray("<none>");
}

}

class TestWorkspaces : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void barOnTopIsOnEveryWorkspace();
    void targetOnAnotherWorkspaceIsReached();

private:
    void xdotool(const QStringList &arguments);

    QTemporaryDir m_dir;
    QString m_previous;
    QByteArray m_workspaces; // as found, to be put back
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<RecordingTerminator> m_terminator;
    std::unique_ptr<IniSettingsStore> m_store;
    std::unique_ptr<X11Desktop> m_desktop;
    std::unique_ptr<RecordingShell> m_shell;
    std::unique_ptr<Program> m_program;
};

void TestWorkspaces::xdotool(const QStringList &arguments)
{
    bool ok = false;
    run(QStringLiteral("xdotool"), arguments, &ok);
    QVERIFY2(ok, qPrintable("xdotool " + arguments.join(' ')));
}

void TestWorkspaces::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    m_workspaces = cardinal({"-root"}, "_NET_NUMBER_OF_DESKTOPS");
    xdotool({"set_num_desktops", "2"});
    QTRY_COMPARE(cardinal({"-root"}, "_NET_NUMBER_OF_DESKTOPS"), QByteArray("2"));
    xdotool({"set_desktop", "0"});
    QTRY_COMPARE(cardinal({"-root"}, "_NET_CURRENT_DESKTOP"), QByteArray("0"));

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

void TestWorkspaces::cleanupTestCase()
{
    m_program.reset();
    bool ok = false;
    run(QStringLiteral("xdotool"), {"set_desktop", "0"}, &ok);
    if (m_workspaces.toInt() > 0)
        run(QStringLiteral("xdotool"), {"set_num_desktops", QString::fromLatin1(m_workspaces)}, &ok);
    QDir::setCurrent(m_previous);
}

void TestWorkspaces::barOnTopIsOnEveryWorkspace()
{
    ButtonBar *bar = m_program->buttonBar();
    // Changing the on-top flag gives the bar a new X window, which
    // QWidget::winId does not follow.
    const auto workspace = [bar] {
        return cardinal({"-id", QString::number(bar->windowHandle()->winId())}, "_NET_WM_DESKTOP");
    };
    bar->setOnTop(true);
    QTRY_COMPARE(workspace(), QByteArray("4294967295"));
    bar->setOnTop(false);
    QTRY_COMPARE(workspace(), QByteArray("0"));
    bar->setOnTop(true);
    QTRY_COMPARE(workspace(), QByteArray("4294967295"));
}

void TestWorkspaces::targetOnAnotherWorkspaceIsReached()
{
    const QString received = m_dir.filePath("received.txt");
    QProcess target;
    target.start(qEnvironmentVariable("KODALIN_BINARY_DIR") + "/tools/targetwindow/targetwindow",
                 {"--caption", caption, "--out", received});
    QVERIFY(target.waitForStarted());
    QVERIFY(target.waitForReadyRead(20000));
    const QByteArray ready = target.readLine().trimmed();
    QVERIFY2(ready.startsWith("ready"), target.readAllStandardError().constData());
    const QString id = QString::number(ready.mid(6).toULongLong(nullptr, 16));
    xdotool({"set_desktop_for_window", id, "1"});
    QTRY_COMPARE(cardinal({"-id", id}, "_NET_WM_DESKTOP"), QByteArray("1"));
    xdotool({"set_desktop", "0"});
    QTRY_COMPARE(cardinal({"-root"}, "_NET_CURRENT_DESKTOP"), QByteArray("0"));

    InsertTarget &where = m_program->target();
    where.useVB = false;
    where.otherName = caption;
    where.otherCaption = caption;
    m_program->mainWindow()->textPage(4)->textBox()->setPlainText(QStringLiteral("on workspace 2"));
    QTest::mouseClick(m_program->buttonBar()->pageButton(4), Qt::LeftButton);
    QVERIFY2(m_prompts->shown().isEmpty(), qPrintable(m_prompts->texts().join('\n')));
    const auto arrived = [&received] {
        QFile file(received);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE(arrived(), QByteArray("on workspace 2"));
    QCOMPARE(cardinal({"-root"}, "_NET_CURRENT_DESKTOP"), QByteArray("1"));

    target.kill();
    target.waitForFinished(5000);
}

QTEST_MAIN(TestWorkspaces)
#include "test_workspaces.moc"
