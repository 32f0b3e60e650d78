// Help menu "Open Notepad": which editor is chosen, and that the paste
// follows the start one second later by the clock, also after a failure.
#include "fakeclock.h"
#include "scriptedprompts.h"
#include "gui/help/helpnotepad.h"

#include <QTest>

namespace {
struct Fixture
{
    ScriptedPrompts prompts;
    FakeClock clock;
    QString defaultApp;
    QStringList onPath;
    bool launchWorks = true;
    QStringList events; // "launch <id>", "paste at <ms after launch>"
    QDateTime launchedAt;
    HelpNotepad notepad;

    Fixture()
        : notepad(prompts, clock, [this] {
            events.append(QStringLiteral("paste after %1 ms").arg(launchedAt.msecsTo(clock.now()) >= 1000 ? "1000+" : "<1000"));
        })
    {
        clock.setStepMs(400);
        prompts.setAutoAcknowledge(true);
        notepad.setDefaultApp([this] { return defaultApp; });
        notepad.setFinder([this](const QString &name) {
            return onPath.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        });
        notepad.setLauncher([this](const HelpNotepad::Editor &editor) {
            launchedAt = clock.now();
            events.append(QStringLiteral("launch ") + editor.id);
            return launchWorks;
        });
    }
};
} // namespace

class TestHelpNotepad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choosesEditor_data();
    void choosesEditor();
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
    f.defaultApp = defaultApp;
    f.onPath = onPath;
    const HelpNotepad::Editor editor = f.notepad.locate();
    QCOMPARE(int(editor.kind), kind);
    QCOMPARE(editor.id, id);
}

void TestHelpNotepad::pastesOneSecondAfterStart()
{
    Fixture f;
    f.onPath = QStringList{"gedit"};
    f.notepad.open();
    QCOMPARE(f.events, (QStringList{"launch /usr/bin/gedit", "paste after 1000+ ms"}));
    QVERIFY(f.prompts.shown().isEmpty());
}

void TestHelpNotepad::failureIsReportedAndPasteStillSent_data()
{
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("no editor") << QStringList() << QStringList{"paste after 1000+ ms"};
    QTest::newRow("start fails") << QStringList{"xed"} << QStringList{"launch /usr/bin/xed", "paste after 1000+ ms"};
}

void TestHelpNotepad::failureIsReportedAndPasteStillSent()
{
    QFETCH(QStringList, onPath);
    QFETCH(QStringList, events);
    Fixture f;
    f.onPath = onPath;
    f.launchWorks = false;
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
