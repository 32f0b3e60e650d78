// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/bar/buttonbar.h"
#include "controls.h"
#include "gui/bar/systray.h"
#include "gui/picker/pickerwindow.h"
#include "programrun.h"
#include "core/settings/inisettingsstore.h"
#include "gui/main/eventcounterpanel.h"
#include "gui/main/mainwindow.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/setuppage.h"
#include "gui/main/textpage.h"
#include "core/state/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Run : ProgramRun
{
    Run(const QString &settingsFile, const QString &dataFolder)
        : ProgramRun(settingsFile, dataFolder)
    {
        desktop.windows = {"Project1 - Microsoft Visual Basic [Design]"};
    }
    ButtonBar *bar() { return program.buttonBar(); }
};
} // namespace

class TestButtonBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void layouts();
    void pageButtonsInsertTheirPages();
    void clickBeforeThePageIsReadInsertsTheWholePage();
    void rightClickOpensTheMenuAndInsertsNothing();
    void eventSwitchesFollowEachOther();
    void savedPositionChangesOnlyWhenAsked();
    void positionFromTheWindowSystem();
    void trayMenuAndCommands();
    void secondStartBringsTheBarToTheFront();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestButtonBar::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestButtonBar::layouts()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    ButtonBar *bar = run.bar();
    QVERIFY(bar->isHorizontal());
    // A tool window without the window manager's frame: 5250 x 675 twips is
    // the whole bar, its menu bar on top and the buttons filling the rest.
    QVERIFY(bar->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint));
    QCOMPARE(bar->size(), QSize(Twips::toPixels(5250), Twips::toPixels(675)));
    const int below = bar->centralWidget()->height();
    QCOMPARE(bar->menuBar()->height() + below, Twips::toPixels(675));
    QCOMPARE(bar->pageButton(3)->geometry(), QRect(Twips::toPixels(2280), 0, Twips::toPixels(600), below));
    QCOMPARE(bar->image()->geometry().bottom(), below - 1);
    QVERIFY(bar->action("mnuhorizontal")->isChecked());
    QVERIFY(bar->action("mnuontop")->isChecked());
    QVERIFY(bar->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(bar->menuBar()->findChild<QAction *>("mnuorvane")->isVisible());

    // The bar's menu lays it out vertically and the main window's option follows.
    bar->action("mnuvertical")->trigger();
    QVERIFY(!bar->isHorizontal());
    QCOMPARE(bar->size(), QSize(Twips::toPixels(720), Twips::toPixels(7200)));
    QCOMPARE(bar->pageButton(2)->pos(), QPoint(Twips::toPixels(20), Twips::toPixels(960)));
    QCOMPARE(bar->windowTitle(), QStringLiteral("Orvane"));
    QVERIFY(!bar->menuBar()->findChild<QAction *>("mnuorvane")->isVisible());
    QVERIFY(bar->findChild<QWidget *>("Rotext1")->geometry().bottom() < bar->centralWidget()->height());
    // "File" opens with one click on the narrow menu bar, not from behind
    // its overflow button.
    QAction *file = bar->menuBar()->findChild<QAction *>("mnuFile");
    const QRect fileRect = bar->menuBar()->actionGeometry(file);
    QVERIFY(bar->menuBar()->rect().contains(fileRect));
    QVERIFY(!bar->menuBar()->findChild<QWidget *>("qt_menubar_ext_button")->isVisible());
    QTest::mouseClick(bar->menuBar(), Qt::LeftButton, {}, fileRect.center());
    QTRY_VERIFY(file->menu()->isVisible());
    QVERIFY(file->menu()->actions().contains(bar->action("mnuFileExit")));
    file->menu()->hide();
    QVERIFY(control<QRadioButton>(run.program.mainWindow()->setupPageWidget(), "optvertical")->isChecked());
    QVERIFY(run.program.tracker().settingsChanged() > 0);

    control<QRadioButton>(run.program.mainWindow()->setupPageWidget(), "opthorizontal")->setChecked(true);
    QVERIFY(bar->isHorizontal());
    QVERIFY(bar->action("mnuhorizontal")->isChecked());
    QVERIFY(!bar->action("mnuvertical")->isChecked());
}

void TestButtonBar::pageButtonsInsertTheirPages()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    run.program.mainWindow()->pageBox(3)->setPlainText("third page");
    QTest::mouseClick(run.bar()->pageButton(3), Qt::LeftButton);
    QTest::mouseClick(run.bar()->image(), Qt::LeftButton);
    QCOMPARE(run.desktop.received.size(), 2);
    QCOMPARE(run.desktop.received.at(0), QStringLiteral("Project1 - Microsoft Visual Basic [Design]: third page"));
    QVERIFY(run.desktop.received.at(1).endsWith(run.program.templateText()));

    // The target gone: the bar's report, the text left on the clipboard.
    run.desktop.windows.clear();
    QTest::mouseClick(run.bar()->pageButton(3), Qt::LeftButton);
    QCOMPARE(run.prompts.shown().size(), 1);
    QCOMPARE(run.prompts.shown().first().title, QStringLiteral("Auto Insertion Error"));
    QCOMPARE(run.desktop.clipboard, QStringLiteral("third page"));
}

void TestButtonBar::clickBeforeThePageIsReadInsertsTheWholePage()
{
    // A page of 1 MiB, which takes a while to read.
    QString expected;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int line = 0; rtf.size() < (1 << 20); ++line) {
        const QString text = QStringLiteral("line %1 of the third page, Gr\u00f6\u00dfe").arg(line);
        expected += (line ? QStringLiteral("\n") : QString()) + text;
        rtf += QStringLiteral("{\\b line} %1 of the third page, Gr\\'f6\\'dfe\\par\n").arg(line).toLatin1();
    }
    rtf += "}";
    for (int page = 1; page <= 6; ++page) {
        QFile file(m_dir->filePath(QStringLiteral("Tab%1.txt").arg(page)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page == 3 ? rtf : QByteArray("{\\rtf1\\ansi other page\\par}"));
    }
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.program.main()); // the bar is up; the rest of start-up has not run
    QVERIFY(run.bar()->isVisible());
    QVERIFY(!run.program.pages().isLoaded());
    QTest::mouseClick(run.bar()->pageButton(3), Qt::LeftButton);
    QCOMPARE(run.desktop.received.size(), 1);
    QCOMPARE(run.desktop.received.first(), QStringLiteral("Project1 - Microsoft Visual Basic [Design]: ") + expected);
    QVERIFY(run.prompts.shown().isEmpty());
    // Start-up goes on as ever.
    QTRY_VERIFY_WITH_TIMEOUT(run.program.isStarted(), 30000);
    QVERIFY(run.prompts.shown().isEmpty());
    QCOMPARE(run.program.pages().plainText(3), expected);
}

void TestButtonBar::rightClickOpensTheMenuAndInsertsNothing()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    run.desktop.calls.clear(); // the bar, shown, went onto every workspace
    QTest::mousePress(run.bar()->pageButton(1), Qt::RightButton);
    QTRY_VERIFY(run.bar()->popupMenu()->isVisible());
    run.bar()->popupMenu()->hide();
    QTest::mouseRelease(run.bar()->pageButton(1), Qt::RightButton);
    QVERIFY(run.desktop.calls.isEmpty());
}

void TestButtonBar::eventSwitchesFollowEachOther()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    ButtonBar *bar = run.bar();
    QCheckBox *box = run.program.mainWindow()->eventCounter()->eventSwitch();
    QVERIFY(bar->action("mnuAutoEventOn")->isVisible());
    QVERIFY(!bar->action("mnuAutoEventOff")->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Event OFF"));

    bar->action("mnuAutoEventOn")->trigger();
    QVERIFY(box->isChecked());
    QCOMPARE(box->text(), QStringLiteral("Event ON"));
    QVERIFY(!bar->action("mnuAutoEventOn")->isVisible());
    QVERIFY(bar->action("mnuAutoEventOff")->isVisible());
    QVERIFY(run.program.tracker().settingsChanged() > 0);

    box->setChecked(false);
    QVERIFY(bar->action("mnuAutoEventOn")->isVisible());
    QVERIFY(!run.program.eventSwitches().isOn(1));

    // Reset from the bar.
    run.program.eventSwitches().setOn(1, true);
    QTest::mouseClick(bar->pageButton(1), Qt::LeftButton);
    QCOMPARE(run.program.state().eventCount, 1);
    bar->action("mnuEventReset")->trigger();
    QCOMPARE(run.program.state().eventCount, 0);
    QCOMPARE(run.program.mainWindow()->eventCounter()->counter()->text(), QStringLiteral("0"));
}

void TestButtonBar::savedPositionChangesOnlyWhenAsked()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    ButtonBar *bar = run.bar();
    QCOMPARE(bar->savedPosition(), QPoint(100, 100));
    bar->move(40, 60); // dragged
    bar->recordPosition();
    QCOMPARE(bar->recordedPosition(), QPoint(600, 900));
    QCOMPARE(run.program.tracker().settingsChanged(), 0); // "Save Pos?" not ticked

    run.program.saveCommands().saveSettings();
    QCOMPARE(IniSettingsStore(m_dir->filePath("Kodalin.ini")).read("Preferences", "OpenLeft", {}), QStringLiteral("100"));

    control<QCheckBox>(run.program.mainWindow()->setupPageWidget(), "chkSaveNewPos")->setChecked(true);
    QCOMPARE(bar->savedPosition(), QPoint(600, 900));
    bar->move(50, 60);
    const int before = run.program.tracker().settingsChanged();
    bar->recordPosition();
    QCOMPARE(run.program.tracker().settingsChanged(), before + 1); // only the left edge moved
    run.program.saveCommands().saveSettings();
    IniSettingsStore stored(m_dir->filePath("Kodalin.ini"));
    QCOMPARE(stored.read("Preferences", "OpenLeft", {}), QStringLiteral("600"));
    QCOMPARE(stored.read("Preferences", "OpenTop", {}), QStringLiteral("900"));
    QVERIFY(!control<QCheckBox>(run.program.mainWindow()->setupPageWidget(), "chkSaveNewPos")->isChecked());
}

void TestButtonBar::positionFromTheWindowSystem()
{
    // A desktop that places windows itself (sway) is asked to put the bar
    // at the stored position, and tells where the user dragged it.
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    run.desktop.placesWindows = true;
    QVERIFY(run.start());
    ButtonBar *bar = run.bar();
    QTRY_VERIFY(run.desktop.calls.contains(QStringLiteral("place:%1,%2")
                                               .arg(Twips::toPixels(100))
                                               .arg(Twips::toPixels(100))));
    run.desktop.shownAt = QPoint(40, 60);
    control<QCheckBox>(run.program.mainWindow()->setupPageWidget(), "chkSaveNewPos")->setChecked(true);
    QCOMPARE(bar->savedPosition(), QPoint(600, 900));
    // The bar's own idea of where it is (stale there) does not count.
    bar->move(200, 200);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), bar->centralWidget()->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar->centralWidget(), &move);
    QCOMPARE(bar->recordedPosition(), QPoint(600, 900));
    run.program.saveCommands().saveSettings();
    QCOMPARE(IniSettingsStore(m_dir->filePath("Kodalin.ini")).read("Preferences", "OpenLeft", {}),
             QStringLiteral("600"));
}

void TestButtonBar::trayMenuAndCommands()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    ButtonBar *bar = run.bar();
    SysTray *tray = bar->tray();
    QVERIFY(tray);
    QCOMPARE(tray->ToolTip(), QStringLiteral("Kodalin"));
    QStringList items;
    for (int i = 0; i < 7; ++i)
        items << tray->model().item(i).caption + "/" + tray->model().item(i).key;
    QCOMPARE(items, (QStringList{"Open Kodalin/open", "Stay on top/Top", "-/", "Open Set-up Screen/Setup",
                                 "Pick and Insert.../pick", "-/", "Exit Kodalin/close"}));
    QCOMPARE(tray->DefaultMenuIndex(), 0);

    bar->hide();
    Q_EMIT tray->MenuClick(0, "open");
    QVERIFY(bar->isVisible());
    Q_EMIT tray->MenuClick(3, "Setup");
    QVERIFY(run.program.mainWindow()->isVisible());
    Q_EMIT tray->MenuClick(4, "pick");
    QVERIFY(run.program.picker());
    QVERIFY(run.program.picker()->isVisible());
    run.program.picker()->hide();

    // Exit from the tray: the icon goes, then the program ends.
    Q_EMIT tray->MenuClick(6, "close");
    QTRY_COMPARE(run.terminator.count(), 1);
    QVERIFY(!bar->tray());
}

void TestButtonBar::secondStartBringsTheBarToTheFront()
{
    Run run(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(run.start());
    ButtonBar *bar = run.bar();
    bar->hide();
    // While an insertion waits for its target, the target keeps the focus.
    run.desktop.busy = true;
    run.program.bringBarToFront();
    QVERIFY(!bar->isVisible());

    run.desktop.busy = false;
    run.program.bringBarToFront();
    QVERIFY(bar->isVisible());
    QTRY_VERIFY(bar->isActiveWindow());
}

QTEST_MAIN(TestButtonBar)
#include "test_buttonbar.moc"
