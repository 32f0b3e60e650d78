// SPDX-License-Identifier: GPL-3.0-or-later
// The paste keys as other toolkits take them. "%EP" opens the Edit menu with
// Alt+E and picks "Paste" by its mnemonic: Qt menus take P with or without
// Shift, GTK menus only without. So the keys our own target saw are checked,
// and a real GTK 3 program with a menu bar (Mousepad) receives insertions in
// both target modes, byte for byte.
#include "core/insert/inserttarget.h"
#include "gui/bar/buttonbar.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/textpage.h"
#include "targetprocess.h"
#include "x11programrun.h"
#include "xdotool.h"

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
    QProcess m_mousepad;
    QByteArray m_saved; // what the GTK program's file should hold
    std::unique_ptr<X11ProgramRun> m_run;
};

void TestMenuKeys::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    m_run = std::make_unique<X11ProgramRun>(m_dir.filePath("Kodalin.ini"), m_dir.path());
    QVERIFY(m_run->start());
}

void TestMenuKeys::cleanupTestCase()
{
    m_run.reset();
    if (m_mousepad.state() != QProcess::NotRunning) {
        m_mousepad.kill();
        m_mousepad.waitForFinished(5000);
    }
}

void TestMenuKeys::insertPage(int page, const QString &text)
{
    m_run->program.mainWindow()->pageBox(page)->setPlainText(text);
    QTest::mouseClick(m_run->program.buttonBar()->pageButton(page), Qt::LeftButton);
}

void TestMenuKeys::qtTargetSeesThePlainMnemonic()
{
    const QString keys = m_dir.filePath("keys.txt");
    TargetProcess target("Project1 - " + vbCaption, {"--keys", keys});
    QVERIFY(target.waitUntilShown());

    m_run->program.target().useVB = true;
    insertPage(3, QStringLiteral("Dim x"));
    QTRY_COMPARE(target.received(), QByteArray("Dim x"));
    QVERIFY2(m_run->prompts.shown().isEmpty(), qPrintable(m_run->prompts.texts().join('\n')));
    // Alt+E opened the menu; P came without Shift.
    QCOMPARE(fileBytes(keys), QByteArray("Alt+E\nP\n"));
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
        QTRY_VERIFY_WITH_TIMEOUT(m_run->desktop.findWindow(vbCaption + " - Mousepad") != 0, 20000);
    }

    InsertTarget &target = m_run->program.target();
    target.useVB = useVB;
    target.otherName = QStringLiteral("Mousepad");
    target.otherCaption = QStringLiteral("Mousepad");
    insertPage(3, text);
    QVERIFY2(m_run->prompts.shown().isEmpty(), qPrintable(m_run->prompts.texts().join('\n')));

    // The insertion left Mousepad active: save there and read its file.
    Xdotool::run({"key", "--clearmodifiers", "ctrl+s"});
    m_saved += text.toUtf8();
    QTRY_COMPARE(fileBytes(file), m_saved);
    // Saved, the caption is the plain one again for the next insertion.
    QTRY_VERIFY_WITH_TIMEOUT(m_run->desktop.findWindow(vbCaption + " - Mousepad") != 0, 5000);
}

QTEST_MAIN(TestMenuKeys)
#include "test_menukeys.moc"
