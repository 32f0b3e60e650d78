// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its texts, the menu and splash forms, the acknowledgements
// that stop however the box goes away, and "System Info..." with and
// without a system-information program installed.
#include "scriptedprompts.h"
#include "gui/help/aboutbox.h"
#include "gui/help/creditsscroller.h"
#include "gui/help/sysinfolauncher.h"
#include "core/state/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
const QString version = QStringLiteral("Version 1.02.0005  July 1999");

QString labelText(const AboutBox &box, const char *name)
{
    const auto *label = box.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// Finds programs from a fixed set and records what is started.
struct FakeMachine
{
    QStringList installed;
    bool startWorks = true;
    QStringList started;

    SysInfoLauncher launcher()
    {
        SysInfoLauncher l;
        l.setFinder([this](const QString &name) {
            return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        });
        l.setStarter([this](const QString &program) {
            started.append(program);
            return startWorks;
        });
        return l;
    }
};
} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contents();
    void creditsText();
    void menuFormRollsCredits();
    void creditsStopWhenBoxGoes_data();
    void creditsStopWhenBoxGoes();
    void splashIsNarrowWithoutButtons();
    void splashIsAFramelessWindowThatAClickDismisses();
    void systemInfo_data();
    void systemInfo();
};

void TestAboutBox::contents()
{
    ScriptedPrompts prompts;
    AboutBox box(version, prompts);
    QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About Kodalin"));
    QCOMPARE(labelText(box, "lblTitle"), QStringLiteral("KODALIN"));
    QCOMPARE(labelText(box, "lblVersion"), version);
    const QStringList description = labelText(box, "lblDescription").split(QLatin1Char('\n'));
    QCOMPARE(description.size(), 4); // credit, rights, web address, e-mail address
    QVERIFY(description.at(1).contains(QStringLiteral("Copyright")));
    QVERIFY(description.at(3).contains(QLatin1Char('@')));
    QVERIFY(labelText(box, "lblDisclaimer").contains(QStringLiteral("without warranty")));
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("Picture2")));
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("Image1")));
    QCOMPARE(box.okButton()->objectName(), QStringLiteral("cmdOK"));
    QCOMPARE(box.systemInfoButton()->text(), QStringLiteral("&System Info..."));
    QCOMPARE(box.credits()->objectName(), QStringLiteral("ScrollingCredits1"));
    QVERIFY(!box.credits()->isRunning()); // only the menu rolls them
}

void TestAboutBox::creditsText()
{
    const QString text = AboutBox::creditsText();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 25);
    QCOMPARE(text.count(QLatin1Char('\n')), 24); // CR LF joins only
    QCOMPARE(lines.at(2), QStringLiteral("would like to thank the following "));
    QCOMPARE(lines.at(3), QStringLiteral("for their help."));
    for (int empty : {1, 4, 9, 16, 19, 22})
        QVERIFY2(lines.at(empty).isEmpty(), qPrintable(QString::number(empty + 1)));
    QVERIFY(lines.at(15).startsWith(QLatin1Char(' ')));
    QVERIFY(lines.at(24).startsWith(QStringLiteral("E-Mail to: ")));
    for (const char *library : {"Qt", "SQLite", "SQLiteCpp", "Xlib", "XTest", "GLib"})
        QVERIFY2(text.contains(QString::fromLatin1(library)), library);
}

void TestAboutBox::menuFormRollsCredits()
{
    ScriptedPrompts prompts;
    AboutBox box(version, prompts);
    box.makeSplash(); // a box used as splash before must come back whole
    box.systemInfoButton()->setEnabled(false);
    box.prepareForMenu();
    QCOMPARE(box.width(), Twips::toPixels(9780));
    QVERIFY(box.systemInfoButton()->isEnabled());
    QVERIFY(box.credits()->isRunning());
    QCOMPARE(box.credits()->text(), AboutBox::creditsText());
    const int before = box.credits()->offset();
    box.credits()->step();
    box.credits()->step();
    QCOMPARE(box.credits()->offset(), before + 2);
    box.show();
    QVERIFY(box.okButton()->isVisible());
    QVERIFY(box.systemInfoButton()->isVisible());
    // Buttons and acknowledgements lie inside the full box.
    const QRect inside = box.rect();
    QVERIFY(inside.contains(QRect(box.okButton()->mapTo(&box, QPoint(0, 0)), box.okButton()->size())));
    QVERIFY(inside.contains(QRect(box.credits()->mapTo(&box, QPoint(0, 0)), box.credits()->size())));
}

void TestAboutBox::creditsStopWhenBoxGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "escape";
}

void TestAboutBox::creditsStopWhenBoxGoes()
{
    QFETCH(QString, how);
    ScriptedPrompts prompts;
    AboutBox box(version, prompts);
    box.prepareForMenu();
    box.show();
    QVERIFY(box.credits()->isRunning());
    if (how == QLatin1String("ok"))
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        box.close();
    else
        QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QVERIFY(!box.credits()->isRunning());
    QVERIFY(prompts.shown().isEmpty());
}

void TestAboutBox::splashIsNarrowWithoutButtons()
{
    AboutBox box(version); // start-up's constructor
    box.makeSplash();
    box.show();
    QCOMPARE(box.width(), Twips::toPixels(5775));
    QVERIFY(box.okButton()->isHidden());
    QVERIFY(box.systemInfoButton()->isHidden());
    QVERIFY(!box.credits()->isRunning());
    // The acknowledgements lie beyond the splash's right edge; the identity
    // is whole.
    QVERIFY(box.credits()->mapTo(&box, QPoint(0, 0)).x() >= box.width());
    const auto *version = box.findChild<QLabel *>(QStringLiteral("lblVersion"));
    QVERIFY(version->mapTo(&box, QPoint(version->width(), 0)).x() <= box.width());
}

void TestAboutBox::splashIsAFramelessWindowThatAClickDismisses()
{
    ScriptedPrompts prompts;
    AboutBox box(version, prompts);
    box.makeSplash();
    QVERIFY(box.isSplash());
    QCOMPARE(box.windowType(), Qt::SplashScreen);
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // A click anywhere on it, on a label too, dismisses it.
    QTest::mouseClick(box.findChild<QLabel *>(QStringLiteral("lblDescription")), Qt::LeftButton);
    QVERIFY(box.isHidden());

    // The About box from the menu is a normal dialog with its frame again.
    box.prepareForMenu();
    QVERIFY(!box.isSplash());
    QCOMPARE(box.windowType(), Qt::Dialog);
    QVERIFY(!box.windowFlags().testFlag(Qt::FramelessWindowHint));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(box.isVisible());
    box.close();
}

void TestAboutBox::systemInfo_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("startWorks");
    QTest::addColumn<QString>("started");
    QTest::addColumn<bool>("message");
    QTest::newRow("none installed") << QStringList() << true << "" << true;
    QTest::newRow("preferred wins") << QStringList{"gnome-system-monitor", "hardinfo"} << true << "/usr/bin/hardinfo"
                                    << false;
    QTest::newRow("a monitor") << QStringList{"xfce4-taskmanager"} << true << "/usr/bin/xfce4-taskmanager" << false;
    QTest::newRow("start fails") << QStringList{"kinfocenter"} << false << "/usr/bin/kinfocenter" << true;
}

void TestAboutBox::systemInfo()
{
    QFETCH(QStringList, installed);
    QFETCH(bool, startWorks);
    QFETCH(QString, started);
    QFETCH(bool, message);
    ScriptedPrompts prompts;
    FakeMachine machine{installed, startWorks, {}};
    AboutBox box(version, prompts);
    box.setSysInfoLauncher(machine.launcher());
    box.prepareForMenu();
    box.show();
    QTest::mouseClick(box.systemInfoButton(), Qt::LeftButton);
    QCOMPARE(machine.started, started.isEmpty() ? QStringList() : QStringList{started});
    if (message) {
        QCOMPARE(prompts.shown().size(), 1);
        const Prompts::Message shown = prompts.shown().first();
        QCOMPARE(shown.text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(shown.buttons, Prompts::Buttons::Ok);
    } else {
        QVERIFY(prompts.shown().isEmpty());
    }
    QVERIFY(box.isVisible()); // the box stays open either way
    QVERIFY(box.credits()->isRunning());
}

QTEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
