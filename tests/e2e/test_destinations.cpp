// SPDX-License-Identifier: GPL-3.0-or-later
// Where insertions land on a real window manager: the window the user was in
// before turning to the bar, a target on another workspace (the window manager
// shows its workspace), and the Button Bar, while on top, on every workspace.
#include "core/insert/inserttarget.h"
#include "gui/bar/buttonbar.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/setuppage.h"
#include "gui/main/textpage.h"
#include "targetprocess.h"
#include "x11programrun.h"
#include "xdotool.h"

#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// A CARDINAL property's value as xprop prints it, e.g. "1", "4294967295".
QByteArray cardinal(const QStringList &where, const char *property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), where + QStringList{QString::fromLatin1(property)});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0)
        return "<none>";
    const QByteArray line = xprop.readAllStandardOutput().trimmed();
    const int equals = line.indexOf('=');
    return equals > 0 ? line.mid(equals + 1).trimmed() : QByteArray("<none>");
}

}

class TestDestinations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void barOnTopIsOnEveryWorkspace();
    void targetOnAnotherWorkspaceIsReached();
    void lastActiveWindowIsTheTarget();

private:
    QTemporaryDir m_dir;
    QByteArray m_workspaces; // as found, to be put back
    std::unique_ptr<X11ProgramRun> m_run;
};

void TestDestinations::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    m_workspaces = cardinal({"-root"}, "_NET_NUMBER_OF_DESKTOPS");
    Xdotool::run({"set_num_desktops", "2"});
    QTRY_COMPARE(cardinal({"-root"}, "_NET_NUMBER_OF_DESKTOPS"), QByteArray("2"));
    Xdotool::run({"set_desktop", "0"});
    QTRY_COMPARE(cardinal({"-root"}, "_NET_CURRENT_DESKTOP"), QByteArray("0"));

    m_run = std::make_unique<X11ProgramRun>(m_dir.filePath("Kodalin.ini"), m_dir.path());
    QVERIFY(m_run->start());
}

void TestDestinations::cleanupTestCase()
{
    m_run.reset();
    Xdotool::run({"set_desktop", "0"});
    if (m_workspaces.toInt() > 0)
        Xdotool::run({"set_num_desktops", QString::fromLatin1(m_workspaces)});
}

void TestDestinations::barOnTopIsOnEveryWorkspace()
{
    ButtonBar *bar = m_run->program.buttonBar();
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

void TestDestinations::targetOnAnotherWorkspaceIsReached()
{
    TargetProcess target(QStringLiteral("Workspace Target"));
    QVERIFY(target.waitUntilShown());
    const QString id = QString::number(target.id());
    Xdotool::run({"set_desktop_for_window", id, "1"});
    QTRY_COMPARE(cardinal({"-id", id}, "_NET_WM_DESKTOP"), QByteArray("1"));
    Xdotool::run({"set_desktop", "0"});
    QTRY_COMPARE(cardinal({"-root"}, "_NET_CURRENT_DESKTOP"), QByteArray("0"));

    InsertTarget &where = m_run->program.target();
    where.useVB = false;
    where.otherName = target.caption();
    where.otherCaption = target.caption();
    m_run->program.mainWindow()->pageBox(4)->setPlainText(QStringLiteral("on workspace 2"));
    QTest::mouseClick(m_run->program.buttonBar()->pageButton(4), Qt::LeftButton);
    QVERIFY2(m_run->prompts.shown().isEmpty(), qPrintable(m_run->prompts.texts().join('\n')));
    QTRY_COMPARE(target.received(), QByteArray("on workspace 2"));
    QCOMPARE(cardinal({"-root"}, "_NET_CURRENT_DESKTOP"), QByteArray("1"));
}

void TestDestinations::lastActiveWindowIsTheTarget()
{
    TargetProcess first(QStringLiteral("First Target"));
    TargetProcess second(QStringLiteral("Second Target"));
    QVERIFY(first.waitUntilShown());
    QVERIFY(second.waitUntilShown());
    Program &program = m_run->program;
    program.mainWindow()->setupPageWidget()->findChild<QRadioButton *>("optLastActive")->setChecked(true);
    QVERIFY(program.target().useLastActive);
    const QString barWindow = QString::number(program.buttonBar()->windowHandle()->winId());

    // The user works in one window, turns to the bar and clicks: the text
    // goes where the user was, not to the bar and not to the other window.
    const auto insertAfterUsing = [&](TargetProcess &used, const QString &text) {
        Xdotool::run({"windowactivate", "--sync", QString::number(used.id())});
        // The program notices while it is idle, as it is while the user works elsewhere.
        QTRY_COMPARE(m_run->desktop.lastActiveWindow(), WindowId(used.id()));
        Xdotool::run({"windowactivate", "--sync", barWindow});
        program.mainWindow()->pageBox(5)->setPlainText(text);
        QTest::mouseClick(program.buttonBar()->pageButton(5), Qt::LeftButton);
    };
    insertAfterUsing(second, QStringLiteral("to the second"));
    QTRY_COMPARE(second.received(), QByteArray("to the second"));
    insertAfterUsing(first, QStringLiteral("to the first"));
    QTRY_COMPARE(first.received(), QByteArray("to the first"));
    QCOMPARE(second.received(), QByteArray("to the second"));
    QVERIFY2(m_run->prompts.shown().isEmpty(), qPrintable(m_run->prompts.texts().join('\n')));

    // Back to a named target for the other tests.
    program.mainWindow()->setupPageWidget()->findChild<QRadioButton *>("optOtherProg")->setChecked(true);
    QVERIFY(!program.target().useLastActive);
}

QTEST_MAIN(TestDestinations)
#include "test_destinations.moc"
