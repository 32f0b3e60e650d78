// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/displaycheck.h"

#include <QTest>

class TestDisplayCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
};

void TestDisplayCheck::check_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("x11Opens");
    QTest::addColumn<bool>("waylandOpens");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message"); // a part of it, when not usable

    QTest::newRow("X11 session") << "" << ":0" << "" << true << false << false << true << "" << "";
    QTest::newRow("Wayland with XWayland: X11 client")
        << "" << ":0" << "wayland-0" << true << true << true << true << "xcb" << "";
    QTest::newRow("Wayland without XWayland")
        << "" << "" << "wayland-0" << false << true << true << true << "wayland" << "";
    QTest::newRow("no display at all")
        << "" << "" << "" << false << false << false << false << "" << "there is no display to show Kodalin on: DISPLAY is not set.";
    QTest::newRow("an X display that cannot be opened")
        << "" << ":9" << "" << false << false << false << false << "" << "the X display \":9\" cannot be opened";
    QTest::newRow("a Wayland display that cannot be reached")
        << "" << "" << "wayland-3" << false << false << true << false << ""
        << "DISPLAY is not set and the Wayland display \"wayland-3\" cannot be reached";
    QTest::newRow("Wayland without the toolkit's plugin")
        << "" << "" << "wayland-0" << false << true << false << false << "" << "Wayland plugin (qt6-wayland)";
    QTest::newRow("offscreen needs no display")
        << "offscreen" << "" << "" << false << false << false << true << "" << "";
    QTest::newRow("a platform with options") << "offscreen:fontengine=freetype" << "" << "" << false << false << false
                                             << true << "" << "";
    QTest::newRow("xcb asked for, no display")
        << "xcb" << "" << "" << false << false << false << false << "" << "no display for the platform \"xcb\": DISPLAY is not set";
    QTest::newRow("xcb asked for, a display") << "xcb" << ":0" << "wayland-0" << true << true << true << true << "" << "";
    QTest::newRow("a list of platforms, the second usable")
        << "wayland;xcb" << ":0" << "" << true << false << false << true << "" << "";
    QTest::newRow("a list of platforms, none usable") << "wayland;xcb" << "" << "" << false << false << false << false
                                                      << "" << "WAYLAND_DISPLAY is not set and DISPLAY is not set";
}

void TestDisplayCheck::check()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(bool, x11Opens);
    QFETCH(bool, waylandOpens);
    QFETCH(bool, plugin);
    QFETCH(bool, usable);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    const DisplayCheck::Probes probes{
        [&](const QString &name) { return x11Opens && name == display; },
        [&](const QString &name) { return waylandOpens && name == wayland; },
        [&](const QString &name) { return plugin && name == QLatin1String("wayland"); }};
    const DisplayCheck::Verdict verdict = DisplayCheck::check({platform, display, wayland}, probes);
    QCOMPARE(verdict.usable, usable);
    QCOMPARE(verdict.platform, chosen);
    if (usable) {
        QVERIFY(verdict.message.isEmpty());
    } else {
        QVERIFY2(verdict.message.contains(message), qPrintable(verdict.message));
        // And what would help.
        QVERIFY2(verdict.message.contains("xvfb-run -a kodalin"), qPrintable(verdict.message));
    }
}

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "test_displaycheck.moc"
