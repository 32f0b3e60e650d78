// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/bar/buttonbar.h"
#include "controls.h"
#include "programrun.h"
#include "core/settings/inisettingsstore.h"
#include "gui/main/mainwindow.h"
#include "gui/main/setuppage.h"
#include "gui/main/targetsetup.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Run : ProgramRun
{
    using ProgramRun::ProgramRun;
    SetupPage *page() { return program.mainWindow()->setupPageWidget(); }
};
} // namespace

class TestTargetSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void visualBasicIsTheDefault();
    void pickedNameTakesItsOwnCaption();
    void typedNameKeepsTheShownCaption();
    void saveAndUpdateKeepsTheDestination();
    void pasteKeysGoWithTheProgram();
    void keysThatCannotBePressedAreRefused();
    void lastActiveWindowMode();

private:
    void fillPrograms(Run &run);
    // Another program as target, with the name of slot index as destination.
    void chooseProgram(Run &run, int index);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTargetSetup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestTargetSetup::fillPrograms(Run &run)
{
    SetupPage *page = run.page();
    control<QPushButton>(page, "cmdopenset")->click();
    control<QLineEdit>(page, QStringLiteral("txtOtherPrg%1").arg(0 + 1))->setText("Kate");
    control<QLineEdit>(page, QStringLiteral("txtOtherText%1").arg(0 + 1))->setText("- Kate");
    control<QLineEdit>(page, QStringLiteral("txtOtherPrg%1").arg(2 + 1))->setText("Gedit");
    control<QLineEdit>(page, QStringLiteral("txtOtherText%1").arg(2 + 1))->setText("- gedit");
    control<QPushButton>(page, "cmdsaveotherprog")->click();
}

void TestTargetSetup::chooseProgram(Run &run, int index)
{
    SetupPage *page = run.page();
    control<QRadioButton>(page, "optOtherProg")->setChecked(true);
    control<QComboBox>(page, "cmbOtherProgName")->setCurrentIndex(index);
    control<QPushButton>(page, "cmdUpdateAuto")->click();
}

void TestTargetSetup::visualBasicIsTheDefault()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    SetupPage *page = run.page();
    QVERIFY(control<QRadioButton>(page, "optVB")->isChecked());
    QVERIFY(!control<QComboBox>(page, "cmbOtherProgName")->isEnabled());
    QCOMPARE(control<QComboBox>(page, "cmbOtherProgName")->currentText(), QStringLiteral("Visual Basic"));
    QCOMPARE(control<QLabel>(page, "lblothertext")->text(), QStringLiteral("Visual Basic [Design]"));
    QCOMPARE(control<QComboBox>(page, "cmbOtherProgName")->count(), 6); // six slots, empty ones included
    QCOMPARE(run.program.buttonBar()->action("mnuvand")->text(), QStringLiteral("Visual Basic"));
    QCOMPARE(run.program.target().caption(), QStringLiteral("Microsoft Visual Basic [Design]"));
}

void TestTargetSetup::pickedNameTakesItsOwnCaption()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    fillPrograms(run);
    SetupPage *page = run.page();
    control<QRadioButton>(page, "optOtherProg")->setChecked(true);
    QVERIFY(control<QComboBox>(page, "cmbOtherProgName")->isEnabled());
    QVERIFY(!control<QPushButton>(page, "cmdUpdateAuto")->isEnabled()); // still shows the destination

    control<QComboBox>(page, "cmbOtherProgName")->setCurrentIndex(2);
    run.program.mainWindow()->targetSetup()->applyUpdateRule();
    QVERIFY(control<QPushButton>(page, "cmdUpdateAuto")->isEnabled());
    control<QPushButton>(page, "cmdUpdateAuto")->click();
    QCOMPARE(control<QLabel>(page, "lblothername")->text(), QStringLiteral("Gedit"));
    QCOMPARE(control<QLabel>(page, "lblothertext")->text(), QStringLiteral("- gedit"));
    QCOMPARE(run.program.target().caption(), QStringLiteral("- gedit"));
    QCOMPARE(run.program.target().pasteKeys(), QStringLiteral("^v"));
    QCOMPARE(run.program.buttonBar()->action("mnuvand")->text(), QStringLiteral("Gedit"));
    QVERIFY(!control<QPushButton>(page, "cmdUpdateAuto")->isEnabled());
    QVERIFY(run.program.tracker().settingsChanged() > 0);
}

void TestTargetSetup::typedNameKeepsTheShownCaption()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    fillPrograms(run);
    chooseProgram(run, 0);
    SetupPage *page = run.page();
    control<QComboBox>(page, "cmbOtherProgName")->setEditText("My editor");
    control<QPushButton>(page, "cmdUpdateAuto")->click();
    QCOMPARE(control<QLabel>(page, "lblothername")->text(), QStringLiteral("My editor"));
    QCOMPARE(control<QLabel>(page, "lblothertext")->text(), QStringLiteral("- Kate"));
}

void TestTargetSetup::saveAndUpdateKeepsTheDestination()
{
    {
        Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
        QVERIFY(run.start());
        fillPrograms(run);
        chooseProgram(run, 0);
        SetupPage *page = run.page();
        // Emptying the destination's slot changes nothing until Update.
        control<QPushButton>(page, "cmdopenset")->click();
        control<QLineEdit>(page, QStringLiteral("txtOtherPrg%1").arg(0 + 1))->clear();
        control<QLineEdit>(page, QStringLiteral("txtOtherText%1").arg(0 + 1))->clear();
        run.prompts.clear();
        control<QPushButton>(page, "cmdsaveotherprog")->click();
        QVERIFY(control<QWidget>(page, "picset1")->isHidden());
        QCOMPARE(run.prompts.texts(), QStringList{"Settings Saved"});
        QCOMPARE(run.program.tracker().settingsChanged(), 0);
        QCOMPARE(run.program.target().caption(), QStringLiteral("- Kate"));
        QCOMPARE(control<QComboBox>(page, "cmbOtherProgName")->itemText(0), QString());
    }
    // The destination survives the restart.
    Run again(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(again.start());
    QVERIFY(control<QRadioButton>(again.page(), "optOtherProg")->isChecked());
    QCOMPARE(again.program.target().caption(), QStringLiteral("- Kate"));
    QCOMPARE(control<QLabel>(again.page(), "lblothername")->text(), QStringLiteral("Kate"));
}

void TestTargetSetup::pasteKeysGoWithTheProgram()
{
    {
        Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
        QVERIFY(run.start());
        SetupPage *page = run.page();
        control<QPushButton>(page, "cmdopenset")->click();
        // A terminal by its name in the list, and keys of the user's own.
        control<QLineEdit>(page, "txtOtherPrg1")->setText("Terminal");
        control<QLineEdit>(page, "txtOtherText1")->setText("Terminal");
        control<QComboBox>(page, "cmbOtherKeys1")->setCurrentText("Ctrl+Shift+V (terminals)");
        control<QLineEdit>(page, "txtOtherPrg3")->setText("Emacs");
        control<QLineEdit>(page, "txtOtherText3")->setText("emacs@");
        control<QComboBox>(page, "cmbOtherKeys3")->setCurrentText("^y");
        control<QPushButton>(page, "cmdsaveotherprog")->click();

        chooseProgram(run, 0);
        QCOMPARE(run.program.target().pasteKeys(), QStringLiteral("^+v"));
        chooseProgram(run, 2);
        QCOMPARE(run.program.target().pasteKeys(), QStringLiteral("^y"));
        QVERIFY(run.program.saveSettings());
    }
    // Both survive a restart, and a program left as it was pastes on Ctrl+V.
    Run again(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(again.start());
    QCOMPARE(again.program.target().pasteKeys(), QStringLiteral("^y"));
    QCOMPARE(control<QComboBox>(again.page(), "cmbOtherKeys1")->currentText(), QStringLiteral("Ctrl+Shift+V (terminals)"));
    QCOMPARE(control<QComboBox>(again.page(), "cmbOtherKeys2")->currentText(), QStringLiteral("Ctrl+V"));
    QCOMPARE(again.program.target().pasteKeysFor("user@host: ~ - Terminal"), QStringLiteral("^+v"));
    QCOMPARE(again.program.target().pasteKeysFor("Untitled - Kate"), QStringLiteral("^v"));
}

void TestTargetSetup::keysThatCannotBePressedAreRefused()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    SetupPage *page = run.page();
    control<QPushButton>(page, "cmdopenset")->click();
    auto *keys = control<QComboBox>(page, "cmbOtherKeys2");
    keys->setCurrentText("Shift+Insert");
    Q_EMIT keys->lineEdit()->editingFinished();
    run.prompts.clear();

    keys->setCurrentText("^(v");
    Q_EMIT keys->lineEdit()->editingFinished();
    QCOMPARE(keys->currentText(), QStringLiteral("Shift+Insert"));
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Paste Keys"));
    QVERIFY2(run.prompts.texts().first().contains("\"^(v\" is not valid"), qPrintable(run.prompts.texts().first()));
}

void TestTargetSetup::lastActiveWindowMode()
{
    {
        Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
        QVERIFY(run.start());
        fillPrograms(run);
        chooseProgram(run, 0);
        SetupPage *page = run.page();
        control<QRadioButton>(page, "optLastActive")->setChecked(true);
        QVERIFY(run.program.target().useLastActive);
        QVERIFY(!control<QComboBox>(page, "cmbOtherProgName")->isEnabled());
        QVERIFY(!control<QPushButton>(page, "cmdUpdateAuto")->isEnabled());
        QCOMPARE(run.program.buttonBar()->action("mnuvand")->text(), QStringLiteral("Last active window"));
        QVERIFY(run.program.saveSettings());
    }
    Run again(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(again.start());
    QVERIFY(again.program.target().useLastActive);
    QVERIFY(control<QRadioButton>(again.page(), "optLastActive")->isChecked());
    QCOMPARE(again.program.buttonBar()->action("mnuvand")->text(), QStringLiteral("Last active window"));
    // Going back to the named program keeps what it was.
    control<QRadioButton>(again.page(), "optOtherProg")->setChecked(true);
    QVERIFY(!again.program.target().useLastActive);
    QCOMPARE(again.program.target().caption(), QStringLiteral("- Kate"));
    QCOMPARE(again.program.buttonBar()->action("mnuvand")->text(), QStringLiteral("Kate"));
}

QTEST_MAIN(TestTargetSetup)
#include "test_targetsetup.moc"
