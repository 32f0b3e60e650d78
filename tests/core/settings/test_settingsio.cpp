// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/appstate.h"
#include "core/state/errorreporter.h"
#include "scriptedprompts.h"
#include "core/settings/inisettingsstore.h"
#include "core/settings/settingsio.h"
#include "core/settings/settingstable.h"
#include "core/settings/settingsvalues.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records what the settings file held when each box came up.
class SnapshotPrompts : public ScriptedPrompts
{
public:
    explicit SnapshotPrompts(QString file)
        : m_file(std::move(file))
    {
    }
    Answer show(const Message &message) override
    {
        QFile file(m_file);
        fileAtBox.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>"));
        return ScriptedPrompts::show(message);
    }
    QList<QByteArray> fileAtBox;

private:
    QString m_file;
};

// A store whose copies always fail, as on a full disk.
class NoCopyStore : public IniSettingsStore
{
public:
    using IniSettingsStore::IniSettingsStore;
    QString keepCopy() const override { throw RuntimeError(ErrorNumber::PathFileAccess, QStringLiteral("disk full")); }
};

QByteArray readAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The settings file as the program writes it, with values of the user's in
// three sections.
QByteArray writtenFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Kodalin.ini"));
    {
        IniSettingsStore store(name);
        AppState state;
        ScriptedPrompts prompts;
        ErrorReporter errors(prompts, state);
        SettingsIo io(store, errors);
        io.firstStartCheck(QDate(2026, 1, 1));
        store.write("General", "FunTwo", "Snippets");
        store.write("Information", "List13", "third");
        store.write("Preferences", "TabOneName", "Mine");
        store.write("Preferences", "BackupRem", "1");
        store.sync();
    }
    return readAll(name);
}

QByteArray without(QByteArray bytes, const QByteArray &line)
{
    const int at = bytes.indexOf(line);
    Q_ASSERT(at >= 0);
    return bytes.remove(at, line.size());
}

int lineOf(const QByteArray &bytes, int offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

} // namespace

class TestSettingsIo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void firstStartWritesEveryDefault();
    void laterStartKeepsChangedValues();
    void missingPositionsReadAs100();
    void unconvertibleValuesAreReportedAndLoadingGoesOn();
    void badValue_data();
    void badValue();
    void writeAllStoresEveryKeyFromMemory();
    void unwritableFolderIsAnErrorNotACrash();
    void damagedFileIsCopiedBeforeAnythingIsWritten();
    void startOnAFile_data();
    void startOnAFile();
    void damagedFileWithoutACopyIsLeftAlone();

private:
    QString settingsFile() const { return m_dir->filePath(QStringLiteral("Kodalin.conf")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    AppState m_state;
    ScriptedPrompts m_prompts;
};

void TestSettingsIo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompts.clear();
}

void TestSettingsIo::firstStartWritesEveryDefault()
{
    const QDate today(2026, 12, 12);
    {
        IniSettingsStore store(settingsFile());
        ErrorReporter errors(m_prompts, m_state);
        SettingsIo io(store, errors);
        QVERIFY(io.firstStartCheck(today));
    }
    IniSettingsStore store(settingsFile());
    for (const SettingDef &def : SettingsTable::all()) {
        QVERIFY2(store.contains(def.section, def.key), qPrintable(def.key));
        const QString expected = def.key == QLatin1String("BackDate") ? QStringLiteral("2026-12-12") : def.defaultValue;
        QCOMPARE(store.read(def.section, def.key, QStringLiteral("<missing>")), expected);
    }
    QCOMPARE(store.read("Preferences", "TabThreename", {}), QStringLiteral("Tab 3"));
    QCOMPARE(store.read("Preferences", "TabThreeName", QStringLiteral("<missing>")), QStringLiteral("<missing>"));
    QCOMPARE(store.read("Settings", "Title", {}), QStringLiteral("[Kodalin  Comment/Code and Line Insertion]"));
    QCOMPARE(store.read("General", "ErrorOff", {}), QStringLiteral("False"));
    QCOMPARE(store.read("Information", "ErrorOn", {}), QStringLiteral("False"));
    QVERIFY(m_prompts.shown().isEmpty());
}

void TestSettingsIo::laterStartKeepsChangedValues()
{
    IniSettingsStore store(settingsFile());
    ErrorReporter errors(m_prompts, m_state);
    SettingsIo io(store, errors);
    QVERIFY(io.firstStartCheck(QDate(2026, 1, 1)));
    store.write("Preferences", "TabOneName", "Mine");
    store.sync();

    QVERIFY(!io.firstStartCheck(QDate(2026, 2, 1)));
    SettingsValues values;
    io.loadSettings(values);
    QCOMPARE(values.value("TabOneName"), QStringLiteral("Mine"));
    QCOMPARE(values.value("BackDate"), QStringLiteral("2026-01-01"));
}

void TestSettingsIo::missingPositionsReadAs100()
{
    IniSettingsStore store(settingsFile());
    ErrorReporter errors(m_prompts, m_state);
    SettingsIo io(store, errors);
    store.write("Preferences", "TabOneName", "x");
    SettingsValues values;
    io.loadSettings(values);
    QCOMPARE(values.value("OpenLeft"), QStringLiteral("100"));
    QCOMPARE(values.value("OpenTop"), QStringLiteral("100"));
    QCOMPARE(values.value("Trailer"), QString());
    QCOMPARE(values.backupRem, qint16(0));
    QVERIFY(m_prompts.shown().isEmpty()); // missing is not an error
}

void TestSettingsIo::unconvertibleValuesAreReportedAndLoadingGoesOn()
{
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Preferences]\nBackupRem=lots\nNotOnTop=True\nTrailer=end\n[General]\nUseOther=maybe\n");
    file.close();

    IniSettingsStore store(settingsFile());
    ErrorReporter errors(m_prompts, m_state);
    SettingsIo io(store, errors);
    SettingsValues values;
    io.loadSettings(values);

    QCOMPARE(values.backupRem, qint16(0));
    QCOMPARE(values.useOther, false);
    QCOMPARE(values.notOnTop, true);
    QCOMPARE(values.value("Trailer"), QStringLiteral("end"));
    QCOMPARE(values.value("BackupRem"), QStringLiteral("0"));
    QCOMPARE(values.value("UseOther"), QStringLiteral("False"));
    // One notice for both, each line naming the key and the file.
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_prompts.shown().at(0).title, QStringLiteral("Kodalin"));
    QCOMPARE(m_prompts.shown().at(0).icon, Prompts::Icon::Exclamation);
    QCOMPARE(m_prompts.shown().at(0).text,
             "The setting UseOther in " + settingsFile()
                 + " holds \"maybe\", which is not True or False; the default False is used.\r\n"
                   "The setting BackupRem in "
                 + settingsFile() + " holds \"lots\", which is not a number; the default 0 is used.");

    // With error display off the notice still comes: it tells what happens
    // to the user's own values.
    m_state.displayErrorMsg = false;
    m_prompts.clear();
    io.loadSettings(values);
    QCOMPARE(m_prompts.shown().size(), 1);
    m_state.displayErrorMsg = true;
}

void TestSettingsIo::badValue_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why");   // empty: the value is used as it is
    QTest::addColumn<QString>("loaded"); // the value in memory afterwards
    QTest::newRow("boolean") << "Preferences" << "ISVertical" << "sideways"
                             << "which is not True or False; the default False is used" << "False";
    QTest::newRow("empty boolean") << "Preferences" << "OnTopOnOff" << ""
                                   << "which is not True or False; the default True is used" << "True";
    QTest::newRow("boolean as a number") << "Preferences" << "AutoOn" << "-1" << "" << "-1";
    QTest::newRow("boolean in any case") << "General" << "UseVB" << "false" << "" << "false";
    QTest::newRow("check") << "Preferences" << "EventOn" << "abc"
                           << "which is not a number; the default 0 is used" << "0";
    QTest::newRow("check too large") << "Preferences" << "EventTwo" << "99999"
                                     << "which is too large a number; the default 0 is used" << "0";
    QTest::newRow("position") << "Preferences" << "OpenTop" << "far"
                              << "which is not a whole number; the default 100 is used" << "100";
    QTest::newRow("date") << "Preferences" << "BackDate" << "someday"
                          << "which is not a date; today's date is used" << "";
    QTest::newRow("empty date is today") << "Preferences" << "BackDate" << "" << "" << "";
    QTest::newRow("long value is cut in the message")
        << "Preferences" << "NotOnTop" << QString(60, QLatin1Char('x'))
        << "which is not True or False; the default False is used" << "False";
    QTest::newRow("paste keys") << "General" << "OtherKeysTwo" << "^+v" << "" << "^+v";
    QTest::newRow("paste keys that cannot be pressed")
        << "General" << "OtherProgKeys" << "^(v"
        << "which are no keys Kodalin can press; the default ^v is used" << "^v";
    QTest::newRow("text is never bad") << "Preferences" << "Trailer" << "\"quoted\" ;#" << "" << "\"quoted\" ;#";
}

void TestSettingsIo::badValue()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, why);
    QFETCH(QString, loaded);
    IniSettingsStore store(settingsFile());
    ErrorReporter errors(m_prompts, m_state);
    SettingsIo io(store, errors);
    QVERIFY(io.firstStartCheck(QDate(2026, 12, 12)));
    store.write(section, key, text);
    store.sync();

    SettingsValues values;
    io.loadSettings(values);
    QCOMPARE(values.value(key), loaded);
    if (why.isEmpty()) {
        QVERIFY(m_prompts.shown().isEmpty());
    } else {
        const QString shown = text.size() > 40 ? text.left(40) + "..." : text;
        QCOMPARE(m_prompts.texts(),
                 QStringList{"The setting " + key + " in " + settingsFile() + " holds \"" + shown + "\", " + why + "."});
    }
    // Nothing is written back: the stored text stays until the user saves.
    QCOMPARE(IniSettingsStore(settingsFile()).read(section, key, "<missing>"), text);
}

void TestSettingsIo::writeAllStoresEveryKeyFromMemory()
{
    IniSettingsStore store(settingsFile());
    ErrorReporter errors(m_prompts, m_state);
    SettingsIo io(store, errors);
    SettingsValues values;
    values.setValue("List210", "Tenth item, with comma");
    values.setValue("TabThreename", "Funct");
    values.setValue("Event", "'Event #");
    io.writeAll(values);

    IniSettingsStore reread(settingsFile());
    QCOMPARE(reread.read("Information", "List210", {}), QStringLiteral("Tenth item, with comma"));
    QCOMPARE(reread.read("Preferences", "TabThreename", {}), QStringLiteral("Funct"));
    QCOMPARE(reread.read("Preferences", "Event", {}), QStringLiteral("'Event #"));
    QCOMPARE(reread.read("Settings", "Title", {}), QStringLiteral("[Kodalin  Comment/Code and Line Insertion]"));
    QVERIFY(reread.contains("Information", "List11"));
}

void TestSettingsIo::unwritableFolderIsAnErrorNotACrash()
{
    // A plain file where the folder should be: unwritable even for root.
    QFile blocker(m_dir->filePath("notafolder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettingsStore store(m_dir->filePath("notafolder/Kodalin.conf"));
    ErrorReporter errors(m_prompts, m_state);
    SettingsIo io(store, errors);

    QVERIFY(!io.firstStartCheck(QDate(2026, 1, 1)));
    QCOMPARE(m_prompts.shown().size(), 1);
    QVERIFY(m_prompts.shown().at(0).text.contains("could not be written"));
    // The program still runs on the defaults it could not store.
    SettingsValues values;
    io.loadSettings(values);
    QCOMPARE(values.value("TabOneName"), QStringLiteral("Tab 1"));
    QCOMPARE(values.value("ISHorizontal"), QStringLiteral("True"));
    QCOMPARE(m_prompts.shown().size(), 1);

    // A save there fails just as well.
    try {
        io.writeAll(SettingsValues());
        QFAIL("no error");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), 75);
        QVERIFY(e.description().contains("could not be written"));
    }
}

void TestSettingsIo::damagedFileIsCopiedBeforeAnythingIsWritten()
{
    const QByteArray damaged("[Preferences\nTabOneName=Kept\n\x01\x02 junk line\n[General]\nFunOne=Readable\n");
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    IniSettingsStore store(settingsFile());
    QVERIFY(!store.damage().isEmpty());
    const QString copy = store.keepCopy();
    QVERIFY(!copy.isEmpty());
    QFile kept(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QCOMPARE(store.read("General", "FunOne", {}), QStringLiteral("Readable"));

    // Two copies in the same second do not overwrite each other.
    const QString second = store.keepCopy();
    QVERIFY(second != copy);
    QFile keptAgain(second);
    QVERIFY(keptAgain.open(QIODevice::ReadOnly));
    QCOMPARE(keptAgain.readAll(), damaged);

    IniSettingsStore sound(m_dir->filePath("sound.conf"));
    ErrorReporter errors(m_prompts, m_state);
    SettingsIo(sound, errors).writeAll(SettingsValues());
    IniSettingsStore soundAgain(m_dir->filePath("sound.conf"));
    QCOMPARE(soundAgain.damage(), QString());
}

void TestSettingsIo::startOnAFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("damage");       // empty: read whole, no message, no copy
    QTest::addColumn<bool>("firstStart");      // the marker was missing
    QTest::addColumn<QStringList>("expected"); // key=value in memory after loading

    const QByteArray written = writtenFile();
    const QStringList userValues{"TabOneName=Mine", "FunTwo=Snippets", "List13=third", "BackupRem=1",
                                 "BackDate=2026-01-01"};
    const QStringList defaults{"TabOneName=Tab 1", "FunTwo=Function 2, Click to change", "List13=", "BackupRem=0",
                               "BackDate=2026-12-12", "TabSixTool=Tab 6 Tool Tip", "OpenLeft=100"};

    QTest::newRow("sound file") << written << QString() << false << userValues;
    QTest::newRow("marker missing, values present")
        << without(without(without(written, "DefaultsWritten=True\n"), "TabSixTool=Tab 6 Tool Tip\n"),
                   "OpenLeft=100\n")
        << QString() << true << userValues + QStringList{"TabSixTool=Tab 6 Tool Tip", "OpenLeft=100"};
    QTest::newRow("empty file") << QByteArray() << QString() << true << defaults;
    QTest::newRow("blank lines only") << QByteArray("\n  \r\n\n") << QString() << true << defaults;

    const int lastSection = written.indexOf("[Settings]");
    QTest::newRow("cut off before the last section")
        << written.left(lastSection) << "it ends before its last section" << true << userValues;
    QTest::newRow("cut off in the last line")
        << written.left(written.size() - 12) << "it ends before its last section" << false << userValues;
    const int cut = written.indexOf("TabTwoName=") + 5;
    QTest::newRow("cut off inside a line")
        << written.left(cut) << QStringLiteral("line %1 cannot be read").arg(lineOf(written, cut)) << true
        << userValues + QStringList{"TabTwoName=Tab 2", "Trailer="};

    QByteArray junkLine = written;
    const int preferences = junkLine.indexOf("[Preferences]\n") + 14;
    junkLine.insert(preferences, "this line has no equals sign\n");
    QTest::newRow("line without a key")
        << junkLine << QStringLiteral("line %1 cannot be read").arg(lineOf(junkLine, preferences)) << false
        << userValues;
    QByteArray openHeader = written;
    openHeader.replace("[Information]", "[Information");
    QTest::newRow("section header not closed")
        << openHeader
        << QStringLiteral("line %1 cannot be read").arg(lineOf(openHeader, openHeader.indexOf("[Information"))) << false
        << QStringList{"FunTwo=Snippets", "TabOneName=Mine"};

    QByteArray binaryValue = written;
    binaryValue.replace("Snippets", QByteArray("Snip\x00\xff\x01pets", 11));
    QTest::newRow("bytes that are not text in a value")
        << binaryValue << "it holds bytes that are not text" << false
        << QStringList{"TabOneName=Mine", "List13=third", "BackupRem=1"};
    QByteArray notUtf8 = written;
    notUtf8.replace("Mine", "M\xe9ine");
    QTest::newRow("not UTF-8") << notUtf8 << "it holds bytes that are not text" << false
                               << QStringList{"FunTwo=Snippets", "BackupRem=1"};

    QByteArray random(4096, '\0');
    QRandomGenerator generator(20261212);
    generator.fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    QTest::newRow("random bytes") << random << "it holds bytes that are not text" << true << defaults;
}

void TestSettingsIo::startOnAFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, damage);
    QFETCH(bool, firstStart);
    QFETCH(QStringList, expected);
    writeFile(settingsFile(), content);
    const QDate today(2026, 12, 12);
    const auto copies = [this] {
        return QDir(m_dir->path()).entryList({"Kodalin.conf.damaged-*"}, QDir::Files, QDir::Name);
    };

    SnapshotPrompts prompts(settingsFile());
    {
        IniSettingsStore store(settingsFile());
        ErrorReporter errors(prompts, m_state);
        SettingsIo io(store, errors);
        QCOMPARE(io.firstStartCheck(today), firstStart);
        SettingsValues values;
        io.loadSettings(values);
        for (const QString &pair : expected) {
            const QString key = pair.section('=', 0, 0);
            QCOMPARE(key + "=" + values.value(key), pair);
        }
    }

    if (damage.isEmpty()) {
        QVERIFY(prompts.shown().isEmpty());
        QVERIFY(copies().isEmpty());
        if (!firstStart)
            QCOMPARE(readAll(settingsFile()), content); // nothing written
    } else {
        // The original bytes survive in the copy, and the user was told of
        // it while the file was still untouched.
        QCOMPARE(copies().size(), 1);
        const QString copy = m_dir->filePath(copies().first());
        QCOMPARE(readAll(copy), content);
        QCOMPARE(prompts.shown().size(), 1);
        QCOMPARE(prompts.shown().first().icon, Prompts::Icon::Exclamation);
        QCOMPARE(prompts.shown().first().title, QStringLiteral("Kodalin"));
        QCOMPARE(prompts.shown().first().text,
                 "The settings file " + settingsFile() + " could not be read whole: " + damage
                     + ".\r\nThe settings that could be read are used and the others take their defaults. "
                       "The file as it was is kept as "
                     + copy + ".");
        QCOMPARE(prompts.fileAtBox.first(), content);
    }

    // Afterwards the file is whole: every key, the marker, no debris.
    IniSettingsStore after(settingsFile());
    QCOMPARE(after.damage(), QString());
    for (const SettingDef &def : SettingsTable::all())
        QVERIFY2(after.contains(def.section, def.key), qPrintable(def.key));
    QVERIFY(after.contains("Settings", "DefaultsWritten"));
    QVERIFY(!readAll(settingsFile()).contains("this line has no equals sign"));

    // The next start finds nothing to say and writes nothing.
    const QByteArray settled = readAll(settingsFile());
    prompts.clear();
    {
        IniSettingsStore store(settingsFile());
        ErrorReporter errors(prompts, m_state);
        SettingsIo io(store, errors);
        QVERIFY(!io.firstStartCheck(today));
        SettingsValues values;
        io.loadSettings(values);
        for (const QString &pair : expected) {
            const QString key = pair.section('=', 0, 0);
            QCOMPARE(key + "=" + values.value(key), pair);
        }
    }
    QVERIFY(prompts.shown().isEmpty());
    QCOMPARE(copies().size(), damage.isEmpty() ? 0 : 1);
    QCOMPARE(readAll(settingsFile()), settled);
}

void TestSettingsIo::damagedFileWithoutACopyIsLeftAlone()
{
    const QByteArray cutOff = writtenFile().left(writtenFile().indexOf("[Settings]"));
    writeFile(settingsFile(), cutOff);
    NoCopyStore store(settingsFile());
    ErrorReporter errors(m_prompts, m_state);
    SettingsIo io(store, errors);
    QVERIFY(!io.firstStartCheck(QDate(2026, 12, 12)));
    QCOMPARE(m_prompts.texts(),
             QStringList{"The settings file " + settingsFile()
                         + " could not be read whole: it ends before its last section.\r\n"
                           "No copy of it could be kept, so nothing is written to it at this start. The settings "
                           "that could be read are used and the others take their defaults; saving the settings "
                           "would replace the file."});
    SettingsValues values;
    io.loadSettings(values);
    QCOMPARE(values.value("TabOneName"), QStringLiteral("Mine"));
    QCOMPARE(values.value("TabSixTool"), QStringLiteral("Tab 6 Tool Tip"));
    QCOMPARE(readAll(settingsFile()), cutOff);
}

QTEST_GUILESS_MAIN(TestSettingsIo)
#include "test_settingsio.moc"
