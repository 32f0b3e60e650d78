// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in a sway session (headless sway, scripts/wayland.sh),
// as a user there starts it: through XWayland when the session has it, else
// natively on Wayland. "kodalin --insert" (what a sway key binding runs)
// asks it to insert into a native Wayland program; what arrives is compared
// byte for byte. The Button Bar, kept on top, is a floating window that sway
// shows on every workspace, where the user left it. "kodalin --pick" opens the picker there with the
// keyboard; the choice arrives in the native program the user was in. The
// tray icon is an item of the tray on sway's bar, with its menu on the bus;
// without a tray Kodalin works all the same.
#include "databasefixture.h"
#include "kodalinhome.h"
#include "platform/desktop/wlrootsdesktop.h"
#include "targetprocess.h"
#include "waylandkodalin.h"
#include "waylandsession.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>

namespace {
const QString pickerTitle = QStringLiteral("Kodalin - Pick and Insert");

// sway's containers of a process's windows.
QList<QJsonObject> windowsOf(qint64 pid)
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    swaymsg.waitForFinished(10000);
    QList<QJsonObject> found;
    std::function<void(const QJsonObject &)> walk = [&](const QJsonObject &node) {
        if (node.value(QLatin1String("pid")).toInteger() == pid)
            found.append(node);
        for (const char *key : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject());
        }
    };
    walk(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object());
    return found;
}

// The one of them with this caption, or none.
QJsonObject windowTitled(qint64 pid, const QString &caption)
{
    for (const QJsonObject &window : windowsOf(pid)) {
        if (window.value(QLatin1String("name")).toString() == caption)
            return window;
    }
    return {};
}

// Kodalin's item in the tray (its bus name and object path), once it is there.
QPair<QString, QString> trayItemOf(qint64 pid)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.kde.StatusNotifierWatcher") << QStringLiteral("RegisteredStatusNotifierItems");
    const QDBusMessage answer = bus.call(ask);
    if (answer.type() != QDBusMessage::ReplyMessage)
        return {};
    // Each is the item's bus name and its object path, "NAME/PATH".
    for (const QString &item : answer.arguments().value(0).value<QDBusVariant>().variant().toStringList()) {
        const qsizetype slash = item.indexOf(u'/');
        const QString name = item.left(slash);
        if (bus.interface()->servicePid(name).value() == pid)
            return {name, item.mid(slash)};
    }
    return {};
}

// The entries of a flat menu on the bus (com.canonical.dbusmenu), by id:
// their labels, "-" for a separator.
QMap<int, QString> menuEntries(const QString &name, const QString &path)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(name, path, QStringLiteral("com.canonical.dbusmenu"),
                                                      QStringLiteral("GetLayout"));
    ask << 0 << -1 << QStringList{QStringLiteral("label"), QStringLiteral("type")};
    const QDBusMessage answer = QDBusConnection::sessionBus().call(ask);
    QMap<int, QString> entries;
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 2)
        return entries;
    // (revision, (id, properties, [children as variants of the same]))
    const QDBusArgument root = answer.arguments().at(1).value<QDBusArgument>();
    int id = 0;
    QVariantMap properties;
    root.beginStructure();
    root >> id >> properties;
    root.beginArray();
    while (!root.atEnd()) {
        QDBusVariant child;
        root >> child;
        const QDBusArgument entry = child.variant().value<QDBusArgument>();
        entry.beginStructure();
        entry >> id >> properties;
        entries.insert(id, properties.value(QStringLiteral("type")).toString() == QLatin1String("separator")
                               ? QStringLiteral("-")
                               : properties.value(QStringLiteral("label")).toString());
    }
    return entries;
}

}

class TestSwaySession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void inserts_data();
    void inserts();
    void picks_data();
    void picks();
    void pickStartsKodalin();
    void tray_data();
    void tray();
    void barComesBack_data();
    void barComesBack();

private:
    // The session's environment for Kodalin, through XWayland or natively.
    QProcessEnvironment kodalinEnvironment(bool xwayland);
    void startKodalin(const QProcessEnvironment &environment, const QStringList &options = {});
    int insert(const QString &what, QString *errors);
    // Runs "kodalin --pick" as a key binding of sway's would, and waits
    // until the picker has the keyboard.
    void openPicker(const QProcessEnvironment &environment);
    // Types into the open picker and presses Enter: the choice arrives
    // whole in the target, which has the focus again.
    void pickInto(WlrootsDesktop &keyboard, const QString &typed, const QByteArray &expected);

    KodalinHome m_home;
    std::unique_ptr<TargetProcess> m_target;
    QProcessEnvironment m_env;
    QProcess m_kodalin;
};

void TestSwaySession::initTestCase()
{
    QString why;
    if (!WaylandSession::enter(&why))
        QSKIP(qPrintable(why));
    QVERIFY(m_home.create());
    DatabaseFixture::createSnippetFile(m_home.data() + "/kodalin.mdb",
                                       {{"Header", "", "// Copyright"},
                                        {"Signature", "", QStringLiteral("Mit freundlichen Grüßen\r\nAna €")}});
    if (QTest::currentTestFailed())
        return;
    // A sway session's environment; Kodalin picks its own platform in it.
    m_env = m_home.environment(QProcessEnvironment::systemEnvironment());
    m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    m_target = std::make_unique<TargetProcess>(QString::fromLatin1(KodalinHome::targetCaption), QStringList(),
                                               WaylandSession::nativeProgram());
    QVERIFY(m_target->waitUntilShown());
}

void TestSwaySession::cleanup()
{
    m_kodalin.kill();
    m_kodalin.waitForFinished(5000);
}

QProcessEnvironment TestSwaySession::kodalinEnvironment(bool xwayland)
{
    QProcessEnvironment environment = m_env;
    if (xwayland) {
        const QString display = WaylandSession::xwaylandProgram().value(QStringLiteral("DISPLAY"));
        if (display.isEmpty())
            return {};
        environment.insert(QStringLiteral("DISPLAY"), display);
    } else {
        environment.remove(QStringLiteral("DISPLAY"));
    }
    return environment;
}

void TestSwaySession::startKodalin(const QProcessEnvironment &environment, const QStringList &options)
{
    WaylandKodalin::start(m_kodalin, environment, options + QStringList{QStringLiteral("--data-dir"), m_home.data()},
                          m_home.socket(), WlrootsDesktop::Windows::SwayIpc);
}

int TestSwaySession::insert(const QString &what, QString *errors)
{
    return WaylandKodalin::insert(what, m_env, errors);
}

void TestSwaySession::inserts_data()
{
    QTest::addColumn<bool>("xwayland");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("Kodalin through XWayland, page 3") << true << true << "3"
                                                      << QStringLiteral("Third page äöü €\nDim x As Integer").toUtf8();
    QTest::newRow("Kodalin native on Wayland, page 5") << false << true << "5" << QByteArray("Page 5");
    QTest::newRow("Kodalin without a tray, page 4") << true << false << "4" << QByteArray("Page 4");
}

void TestSwaySession::inserts()
{
    QFETCH(bool, xwayland);
    QFETCH(bool, tray);
    QFETCH(QString, what);
    QFETCH(QByteArray, expected);

    QProcessEnvironment environment = kodalinEnvironment(xwayland);
    if (environment.isEmpty())
        QSKIP("the test sway session has no XWayland");
    if (!tray)
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // no bus, so no tray
    startKodalin(environment);
    if (!tray)
        QVERIFY(trayItemOf(m_kodalin.processId()).first.isEmpty());

    // The bar, on top by the settings: floating, and on every workspace.
    QJsonObject bar;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QJsonObject &window : windowsOf(m_kodalin.processId())) {
                if (window.value(QLatin1String("type")).toString() == QLatin1String("floating_con")
                    && window.value(QLatin1String("sticky")).toBool())
                    bar = window;
            }
            return !bar.isEmpty();
        }(),
        10000);
    QCOMPARE(bar.value(QLatin1String("shell")).toString(),
             xwayland ? QStringLiteral("xwayland") : QStringLiteral("xdg_shell"));

    const qint64 before = m_target->receivedSize();
    QString errors;
    QCOMPARE(insert(what, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QTRY_VERIFY(m_target->receivedSize() > before);
    QCOMPARE(m_target->receivedFrom(before), expected);
    QCOMPARE(WaylandSession::focusedCaption(), QString::fromLatin1(KodalinHome::targetCaption));
}

void TestSwaySession::openPicker(const QProcessEnvironment &environment)
{
    // The pointer, where the user's mouse left it.
    const QPoint pointer(900, 700);
    QVERIFY(WaylandSession::command(QStringLiteral("seat * cursor set %1 %2").arg(pointer.x()).arg(pointer.y())));
    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(WaylandKodalin::program(), {QStringLiteral("--pick")});
    QVERIFY(client.waitForFinished(10000));
    QCOMPARE(client.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(WaylandSession::focusedCaption(), pickerTitle, 10000);
    // Floating above the target, not beside it, centred on the pointer.
    QJsonObject picker;
    QTRY_VERIFY([&] {
        picker = windowTitled(m_kodalin.processId(), pickerTitle);
        const QJsonObject rect = picker.value(QLatin1String("rect")).toObject();
        const QPoint centre(rect.value(QLatin1String("x")).toInt() + rect.value(QLatin1String("width")).toInt() / 2,
                            rect.value(QLatin1String("y")).toInt() + rect.value(QLatin1String("height")).toInt() / 2);
        return (centre - pointer).manhattanLength() <= 2;
    }());
    QCOMPARE(picker.value(QLatin1String("type")).toString(), QStringLiteral("floating_con"));
}

void TestSwaySession::pickInto(WlrootsDesktop &keyboard, const QString &typed, const QByteArray &expected)
{
    const qint64 before = m_target->receivedSize();
    keyboard.sendKeys(typed, true);
    QTest::qWait(300); // the list follows the typing
    keyboard.sendKeys(QStringLiteral("~"), true);
    QTRY_VERIFY_WITH_TIMEOUT(m_target->receivedSize() > before, 20000);
    QCOMPARE(m_target->receivedFrom(before), expected);
    QCOMPARE(WaylandSession::focusedCaption(), QString::fromLatin1(KodalinHome::targetCaption));
}

void TestSwaySession::picks_data()
{
    QTest::addColumn<bool>("xwayland");
    QTest::newRow("Kodalin through XWayland") << true;
    QTest::newRow("Kodalin native on Wayland") << false;
}

void TestSwaySession::picks()
{
    QFETCH(bool, xwayland);
    const QProcessEnvironment environment = kodalinEnvironment(xwayland);
    if (environment.isEmpty())
        QSKIP("the test sway session has no XWayland");
    startKodalin(environment);
    WlrootsDesktop keyboard; // the user's, typing into whatever has the focus

    // A snippet, found by typing.
    QVERIFY(WaylandSession::focus(QString::fromLatin1(KodalinHome::targetCaption)));
    openPicker(environment);
    if (QTest::currentTestFailed())
        return;
    pickInto(keyboard, QStringLiteral("gruss"), QStringLiteral("Mit freundlichen Grüßen\nAna €").toUtf8());
    if (QTest::currentTestFailed())
        return;

    // A page, by its caption.
    openPicker(environment);
    if (QTest::currentTestFailed())
        return;
    pickInto(keyboard, QStringLiteral("tab 3"), QStringLiteral("Third page äöü €\nDim x As Integer").toUtf8());
    if (QTest::currentTestFailed())
        return;

    // Escape: nothing inserted, back in the target.
    const qint64 before = m_target->receivedSize();
    openPicker(environment);
    if (QTest::currentTestFailed())
        return;
    keyboard.sendKeys(QStringLiteral("{ESC}"), true);
    QTRY_COMPARE(WaylandSession::focusedCaption(), QString::fromLatin1(KodalinHome::targetCaption));
    QTRY_VERIFY(windowTitled(m_kodalin.processId(), pickerTitle).isEmpty());
    QCOMPARE(m_target->receivedSize(), before);
}

void TestSwaySession::pickStartsKodalin()
{
    // The key binding pressed while Kodalin is not running: it starts, with the picker.
    const QProcessEnvironment environment = kodalinEnvironment(true);
    if (environment.isEmpty())
        QSKIP("the test sway session has no XWayland");
    QVERIFY(WaylandSession::focus(QString::fromLatin1(KodalinHome::targetCaption)));
    startKodalin(environment, {QStringLiteral("--pick")});
    QTRY_COMPARE_WITH_TIMEOUT(WaylandSession::focusedCaption(), pickerTitle, 20000);
    WlrootsDesktop keyboard;
    pickInto(keyboard, QStringLiteral("gruss"), QStringLiteral("Mit freundlichen Grüßen\nAna €").toUtf8());
}

void TestSwaySession::tray_data()
{
    picks_data();
}

void TestSwaySession::tray()
{
    QFETCH(bool, xwayland);
    if (!WaylandSession::hasTray())
        QSKIP("the test sway session has no tray (dbus-daemon is not installed)");
    const QProcessEnvironment environment = kodalinEnvironment(xwayland);
    if (environment.isEmpty())
        QSKIP("the test sway session has no XWayland");
    startKodalin(environment);

    // In the tray on sway's bar, with its menu.
    QPair<QString, QString> item;
    QTRY_VERIFY_WITH_TIMEOUT(!(item = trayItemOf(m_kodalin.processId())).first.isEmpty(), 10000);
    QDBusMessage ask = QDBusMessage::createMethodCall(item.first, item.second,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Menu");
    const QString menu = QDBusConnection::sessionBus()
                             .call(ask)
                             .arguments()
                             .value(0)
                             .value<QDBusVariant>()
                             .variant()
                             .value<QDBusObjectPath>()
                             .path();
    QVERIFY2(menu.startsWith(u'/') && menu != QLatin1String("/NO_DBUSMENU"), qPrintable(menu));
    const QMap<int, QString> entries = menuEntries(item.first, menu);
    QCOMPARE(entries.values(), QStringList({"Open Kodalin", "Stay on top", "-", "Open Set-up Screen",
                                            "Pick and Insert...", "-", "Exit Kodalin"}));

    // A click on "Pick and Insert..." as the tray shows it: the picker
    // opens with the keyboard, the choice goes where the user was.
    QVERIFY(WaylandSession::focus(QString::fromLatin1(KodalinHome::targetCaption)));
    QDBusMessage click = QDBusMessage::createMethodCall(item.first, menu, QStringLiteral("com.canonical.dbusmenu"),
                                                        QStringLiteral("Event"));
    click << entries.key(QStringLiteral("Pick and Insert...")) << QStringLiteral("clicked")
          << QVariant::fromValue(QDBusVariant(QString())) << 0u;
    QCOMPARE(QDBusConnection::sessionBus().call(click).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(WaylandSession::focusedCaption(), pickerTitle, 10000);
    WlrootsDesktop keyboard;
    pickInto(keyboard, QStringLiteral("tab 5"), QByteArray("Page 5"));
}

void TestSwaySession::barComesBack_data()
{
    picks_data();
}

void TestSwaySession::barComesBack()
{
    QFETCH(bool, xwayland);
    const QProcessEnvironment environment = kodalinEnvironment(xwayland);
    if (environment.isEmpty())
        QSKIP("the test sway session has no XWayland");
    // Where the user left it last time (in twips, 15 to the pixel); sway
    // would centre it.
    const QPoint left(300, 400);
    {
        QSettings settings(m_home.config() + "/Kodalin/Kodalin.ini", QSettings::IniFormat);
        settings.setValue("Preferences/OpenLeft", QString::number(left.x() * 15));
        settings.setValue("Preferences/OpenTop", QString::number(left.y() * 15));
    }
    startKodalin(environment);
    QPoint shown;
    QTRY_COMPARE_WITH_TIMEOUT(
        [&] {
            for (const QJsonObject &window : windowsOf(m_kodalin.processId())) {
                if (window.value(QLatin1String("sticky")).toBool()) {
                    const QJsonObject rect = window.value(QLatin1String("rect")).toObject();
                    shown = QPoint(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt());
                }
            }
            return shown;
        }(),
        left, 10000);
}

QTEST_MAIN(TestSwaySession)
#include "test_swaysession.moc"
