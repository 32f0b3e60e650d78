// SPDX-License-Identifier: GPL-3.0-or-later
// Help menu "Open Notepad": which editor is chosen, that the shell starts it,
// and that the paste follows the start one second later by the clock, also
// after a failure.
#include "fakeclock.h"
#include "recordingshell.h"
#include "scriptedprompts.h"
#include "gui/help/helpnotepad.h"

#include <QTest>

namespace {
// Notes each start in the fixture's events as it happens.
class NotingShell : public RecordingShell
{
public:
    std::function<void(const QString &what)> note;

    bool launchApplication(const QString &desktopId) override
    {
        note(QStringLiteral("launch application ") + desktopId);
        return RecordingShell::launchApplication(desktopId);
    }
    bool startProgram(const QString &path) override
    {
        note(QStringLiteral("start program ") + path);
        return RecordingShell::startProgram(path);
    }
};

struct Fixture
{
    ScriptedPrompts prompts;
    FakeClock clock;
    NotingShell shell;
    QStringList onPath;
    QStringList events; // "launch application <id>", "start program <path>", "paste after <ms after start>"
    QDateTime launchedAt;
    HelpNotepad notepad;

    Fixture()
        : notepad(prompts, clock, shell, [this] {
            events.append(QStringLiteral("paste after %1 ms").arg(launchedAt.msecsTo(clock.now()) >= 1000 ? "1000+" : "<1000"));
        })
    {
        clock.setStepMs(400);
        prompts.setAutoAcknowledge(true);
        notepad.setFinder([this](const QString &name) {
            return onPath.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        });
        shell.note = [this](const QString &what) {
            launchedAt = clock.now();
            events.append(what);
        };
    }
};
} // namespace

class TestHelpNotepad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choosesEditor_data();
    void choosesEditor();
    void pastesOneSecondAfterStart_data();
    void pastesOneSecondAfterStart();
    void failureIsReportedAndPasteStillSent_data();
    void failureIsReportedAndPasteStillSent();
};

void TestHelpNotepad::choosesEditor_data()
{
    QTest::addColumn<QString>("defaultApp");
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("id");
    QTest::newRow("desktop default first") << "org.xfce.mousepad.desktop" << QStringList{"gedit"}
                                           << int(HelpNotepad::Editor::Kind::DesktopApp) << "org.xfce.mousepad.desktop";
    QTest::newRow("known editor in table order") << "" << QStringList{"leafpad", "kate"}
                                                 << int(HelpNotepad::Editor::Kind::Program) << "/usr/bin/kate";
    QTest::newRow("nothing") << "" << QStringList{"vim"} << int(HelpNotepad::Editor::Kind::None) << "";
}

void TestHelpNotepad::choosesEditor()
{
    QFETCH(QString, defaultApp);
    QFETCH(QStringList, onPath);
    QFETCH(int, kind);
    QFETCH(QString, id);
    Fixture f;
    if (!defaultApp.isEmpty())
        f.shell.defaultApplications.insert(QStringLiteral("text/plain"), defaultApp);
    // The default application of another type does not count.
    f.shell.defaultApplications.insert(QStringLiteral("text/html"), QStringLiteral("firefox-esr.desktop"));
    f.onPath = onPath;
    const HelpNotepad::Editor editor = f.notepad.locate();
    QCOMPARE(int(editor.kind), kind);
    QCOMPARE(editor.id, id);
}

void TestHelpNotepad::pastesOneSecondAfterStart_data()
{
    QTest::addColumn<QString>("defaultApp");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("desktop default") << "org.gnome.TextEditor.desktop"
                                     << QStringList{"launch application org.gnome.TextEditor.desktop",
                                                    "paste after 1000+ ms"};
    QTest::newRow("editor on PATH") << "" << QStringList{"start program /usr/bin/gedit", "paste after 1000+ ms"};
}

void TestHelpNotepad::pastesOneSecondAfterStart()
{
    QFETCH(QString, defaultApp);
    QFETCH(QStringList, events);
    Fixture f;
    if (!defaultApp.isEmpty())
        f.shell.defaultApplications.insert(QStringLiteral("text/plain"), defaultApp);
    f.onPath = QStringList{"gedit"};
    f.notepad.open();
    QCOMPARE(f.events, events);
    QVERIFY(f.prompts.shown().isEmpty());
}

void TestHelpNotepad::failureIsReportedAndPasteStillSent_data()
{
    QTest::addColumn<QString>("defaultApp");
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("no editor") << "" << QStringList() << QStringList{"paste after 1000+ ms"};
    QTest::newRow("start fails") << "" << QStringList{"xed"}
                                 << QStringList{"start program /usr/bin/xed", "paste after 1000+ ms"};
    QTest::newRow("launch fails") << "org.xfce.mousepad.desktop" << QStringList{"xed"}
                                  << QStringList{"launch application org.xfce.mousepad.desktop", "paste after 1000+ ms"};
}

void TestHelpNotepad::failureIsReportedAndPasteStillSent()
{
    QFETCH(QString, defaultApp);
    QFETCH(QStringList, onPath);
    QFETCH(QStringList, events);
    Fixture f;
    if (!defaultApp.isEmpty())
        f.shell.defaultApplications.insert(QStringLiteral("text/plain"), defaultApp);
    f.onPath = onPath;
    f.shell.startWorks = false;
    f.launchedAt = f.clock.now();
    f.notepad.open();
    QCOMPARE(f.events, events);
    QCOMPARE(f.prompts.shown().size(), 1);
    QCOMPARE(f.prompts.shown().first().text, QStringLiteral("File not found"));
    QCOMPARE(f.prompts.shown().first().icon, Prompts::Icon::Critical);
    QCOMPARE(f.prompts.shown().first().title, QStringLiteral("Kodalin"));
}

QTEST_MAIN(TestHelpNotepad)
#include "test_helpnotepad.moc"
