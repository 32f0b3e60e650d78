// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tray/systraymodel.h"

#include <QTest>

using Event = SysTrayModel::TrayEvent;

Q_DECLARE_METATYPE(SysTrayModel::TrayEvent)

namespace {

// Six items A..F with keys a..f, as a fixture for removals.
SysTrayModel sixItems()
{
    SysTrayModel model;
    for (char c = 'A'; c <= 'F'; ++c)
        model.addMenuItem(QString(QChar(c)), QString(QChar(c)).toLower());
    return model;
}

QStringList captions(const SysTrayModel &model)
{
    QStringList result;
    for (int i = 0; i < model.elementCount(); ++i)
        result << model.item(i).caption;
    return result;
}

QStringList keys(const SysTrayModel &model)
{
    QStringList result;
    for (int i = 0; i < model.elementCount(); ++i)
        result << model.item(i).key;
    return result;
}

} // namespace

class TestSysTrayModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodesMessages_data();
    void decodesMessages();
    void decodesTwips_data();
    void decodesTwips();

    void toolTipField_data();
    void toolTipField();
    void toolTipReportsOnlyChanges();

    void firstElementExistsHiddenBeforeAnyItem();
    void addsItemsWithConsecutiveIndexes();
    void addingAfterRemovalsContinuesAboveTheHighest();
    void enableOnlyWithinTheMenu_data();
    void enableOnlyWithinTheMenu();
    void defaultIndexFallsBackToZero_data();
    void defaultIndexFallsBackToZero();

    void removesItems_data();
    void removesItems();
    void removalMovesOnlyCaptionsAndKeys();
    void removalLeavesTheDefaultIndexBehind();
};

void TestSysTrayModel::decodesMessages_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<Event>("event");
    QTest::addColumn<int>("button");
    QTest::newRow("512 move") << 512 << true << Event::MouseMove << 0;
    QTest::newRow("513 left down") << 513 << true << Event::MouseDown << 1;
    QTest::newRow("514 left up") << 514 << true << Event::MouseUp << 1;
    QTest::newRow("515 left double") << 515 << true << Event::DoubleClick << 1;
    QTest::newRow("516 right down") << 516 << true << Event::MouseDown << 2;
    QTest::newRow("517 right up") << 517 << true << Event::MouseUp << 2;
    QTest::newRow("518 right double") << 518 << true << Event::DoubleClick << 2;
    QTest::newRow("511 below the table") << 511 << false << Event::MouseMove << 0;
    QTest::newRow("519 middle down") << 519 << false << Event::MouseMove << 0;
    QTest::newRow("520 middle up") << 520 << false << Event::MouseMove << 0;
    QTest::newRow("0") << 0 << false << Event::MouseMove << 0;
    QTest::newRow("negative") << -513 << false << Event::MouseMove << 0;
}

void TestSysTrayModel::decodesMessages()
{
    QFETCH(int, message);
    QFETCH(bool, raises);
    QFETCH(Event, event);
    QFETCH(int, button);
    const auto decoded = SysTrayModel::decodeMessage(message);
    QCOMPARE(decoded.has_value(), raises);
    if (raises)
        QVERIFY(*decoded == (SysTrayModel::Notification{event, button}));
}

void TestSysTrayModel::decodesTwips_data()
{
    QTest::addColumn<int>("xTwips");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<Event>("event");
    QTest::addColumn<int>("button");
    QTest::newRow("7680 move") << 7680 << true << Event::MouseMove << 0;
    QTest::newRow("7695 left down") << 7695 << true << Event::MouseDown << 1;
    QTest::newRow("7710 left up") << 7710 << true << Event::MouseUp << 1;
    QTest::newRow("7725 left double") << 7725 << true << Event::DoubleClick << 1;
    QTest::newRow("7740 right down") << 7740 << true << Event::MouseDown << 2;
    QTest::newRow("7755 right up") << 7755 << true << Event::MouseUp << 2;
    QTest::newRow("7770 right double") << 7770 << true << Event::DoubleClick << 2;
    QTest::newRow("7785 middle down") << 7785 << false << Event::MouseMove << 0;
    QTest::newRow("7696 between pixels") << 7696 << false << Event::MouseMove << 0;
    QTest::newRow("513 as twips") << 513 << false << Event::MouseMove << 0;
}

void TestSysTrayModel::decodesTwips()
{
    QFETCH(int, xTwips);
    QFETCH(bool, raises);
    QFETCH(Event, event);
    QFETCH(int, button);
    const auto decoded = SysTrayModel::decodeTwips(xTwips);
    QCOMPARE(decoded.has_value(), raises);
    if (raises)
        QVERIFY(*decoded == (SysTrayModel::Notification{event, button}));
}

void TestSysTrayModel::toolTipField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    const QString sixtyThree = QString(60, u'x') + QStringLiteral("end");
    QTest::newRow("program title") << QStringLiteral("Kodalin") << QStringLiteral("Kodalin");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("63 kept whole") << sixtyThree << sixtyThree;
    QTest::newRow("64 cut to 63") << sixtyThree + u'!' << sixtyThree;
    QTest::newRow("200 cut to 63") << sixtyThree + QString(137, u'y') << sixtyThree;
    QTest::newRow("63 non-ASCII") << QString(63, QChar(0x20AC)) << QString(63, QChar(0x20AC));
    QTest::newRow("own NUL ends the tip") << QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd")
                                          << QStringLiteral("ab");
}

void TestSysTrayModel::toolTipField()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    SysTrayModel model(QStringLiteral("start"));
    model.setToolTip(text);
    QCOMPARE(model.toolTip(), tip);
    QVERIFY(model.tipField().size() <= SysTrayModel::TipFieldLength);
    QVERIFY(model.tipField().endsWith(QChar(u'\0')));
}

void TestSysTrayModel::toolTipReportsOnlyChanges()
{
    SysTrayModel model(QStringLiteral("Kodalin"));
    QCOMPARE(model.toolTip(), QStringLiteral("Kodalin"));
    QVERIFY(!model.setToolTip(QStringLiteral("Kodalin")));
    QVERIFY(model.setToolTip(QStringLiteral("kodalin")));
    QVERIFY(model.setToolTip(QString()));
    QVERIFY(!model.setToolTip(QString()));
}

void TestSysTrayModel::firstElementExistsHiddenBeforeAnyItem()
{
    SysTrayModel model;
    QCOMPARE(model.elementCount(), 1);
    QVERIFY(!model.firstElementInUse());
    QVERIFY(!model.item(0).visible);
    QVERIFY(!model.hasVisibleItem());
    QVERIFY(model.isWithinMenu(0));
    QCOMPARE(model.defaultMenuIndex(), 0);
    // Removing it only empties its caption: it is still there, still unused.
    QCOMPARE(model.removeMenuItem(0), 0);
    QCOMPARE(model.elementCount(), 1);
    QCOMPARE(model.addMenuItem(QStringLiteral("A"), QStringLiteral("a")), 0);
}

void TestSysTrayModel::addsItemsWithConsecutiveIndexes()
{
    // The Button Bar's tray menu.
    SysTrayModel model;
    QCOMPARE(model.addMenuItem(QStringLiteral("Open Kodalin"), QStringLiteral("open"), true), 0);
    QCOMPARE(model.addMenuItem(QStringLiteral("Stay on top"), QStringLiteral("Top")), 1);
    QCOMPARE(model.addMenuItem(QStringLiteral("-"), QString()), 2);
    QCOMPARE(model.addMenuItem(QStringLiteral("Open Set-up Screen"), QStringLiteral("Setup")), 3);
    QCOMPARE(model.addMenuItem(QStringLiteral("-"), QString()), 4);
    QCOMPARE(model.addMenuItem(QStringLiteral("Exit Kodalin"), QStringLiteral("close")), 5);

    QCOMPARE(model.highestIndex(), 5);
    QCOMPARE(keys(model), (QStringList{"open", "Top", "", "Setup", "", "close"}));
    QCOMPARE(model.defaultMenuIndex(), 0);
    for (int i = 0; i <= 5; ++i) {
        QVERIFY(model.item(i).visible);
        QVERIFY(model.item(i).enabled);
        QCOMPARE(model.item(i).isSeparator(), i == 2 || i == 4);
    }

    // A later default item takes over.
    QCOMPARE(model.addMenuItem(QStringLiteral("About"), QStringLiteral("about"), true), 6);
    QCOMPARE(model.defaultMenuIndex(), 6);
}

void TestSysTrayModel::addingAfterRemovalsContinuesAboveTheHighest()
{
    SysTrayModel model = sixItems();
    model.removeMenuItem(4);
    model.removeMenuItem(0); // element 0 stays in use with an empty caption
    QCOMPARE(model.addMenuItem(QStringLiteral("G"), QStringLiteral("g")), 5);
    QCOMPARE(captions(model), (QStringList{"", "B", "C", "D", "F", "G"}));
}

void TestSysTrayModel::enableOnlyWithinTheMenu_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("within");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 5 << true;
    QTest::newRow("one beyond") << 6 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestSysTrayModel::enableOnlyWithinTheMenu()
{
    QFETCH(int, index);
    QFETCH(bool, within);
    SysTrayModel model = sixItems();
    QCOMPARE(model.enableMenuItem(index, false), within);
    for (int i = 0; i < model.elementCount(); ++i)
        QCOMPARE(model.item(i).enabled, i != index);
    QCOMPARE(model.elementCount(), 6);
    if (within) {
        model.enableMenuItem(index, true);
        QVERIFY(model.item(index).enabled);
    }
}

void TestSysTrayModel::defaultIndexFallsBackToZero_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("within") << 3 << 3;
    QTest::newRow("highest") << 5 << 5;
    QTest::newRow("one beyond") << 6 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("beyond 16 bits") << 70000 << 0;
}

void TestSysTrayModel::defaultIndexFallsBackToZero()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    SysTrayModel model = sixItems();
    model.setDefaultMenuIndex(2);
    model.setDefaultMenuIndex(index);
    QCOMPARE(model.defaultMenuIndex(), expected);
    QCOMPARE(model.shownDefaultIndex(), expected);
}

void TestSysTrayModel::removesItems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("middle") << 2 << 2 << QStringList{"A", "B", "D", "E", "F"}
                            << QStringList{"a", "b", "d", "e", "f"};
    QTest::newRow("second") << 1 << 1 << QStringList{"A", "C", "D", "E", "F"}
                            << QStringList{"a", "c", "d", "e", "f"};
    QTest::newRow("highest") << 5 << 5 << QStringList{"A", "B", "C", "D", "E"}
                             << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("first only loses its caption")
        << 0 << 0 << QStringList{"", "B", "C", "D", "E", "F"} << QStringList{"a", "b", "c", "d", "e", "f"};
    QTest::newRow("one beyond") << 6 << -1 << QStringList{"A", "B", "C", "D", "E", "F"}
                                << QStringList{"a", "b", "c", "d", "e", "f"};
    QTest::newRow("negative") << -1 << -1 << QStringList{"A", "B", "C", "D", "E", "F"}
                              << QStringList{"a", "b", "c", "d", "e", "f"};
}

void TestSysTrayModel::removesItems()
{
    QFETCH(int, index);
    QFETCH(int, result);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, keys);
    SysTrayModel model = sixItems();
    QCOMPARE(model.removeMenuItem(index), result);
    QCOMPARE(::captions(model), captions);
    QCOMPARE(::keys(model), keys);
    QVERIFY(model.item(0).visible);
}

void TestSysTrayModel::removalMovesOnlyCaptionsAndKeys()
{
    // Enabled flags and separators: the flag stays with its element, a
    // separator is a caption and moves.
    SysTrayModel model;
    model.addMenuItem(QStringLiteral("A"), QStringLiteral("a"));
    model.addMenuItem(QStringLiteral("B"), QStringLiteral("b"));
    model.addMenuItem(QStringLiteral("-"), QString());
    model.addMenuItem(QStringLiteral("D"), QStringLiteral("d"));
    model.enableMenuItem(3, false);

    model.removeMenuItem(1);
    QCOMPARE(captions(model), (QStringList{"A", "-", "D"}));
    QVERIFY(model.item(1).isSeparator());
    QVERIFY(!model.item(2).isSeparator());
    QVERIFY(model.item(2).enabled); // "D" now sits on an enabled element
}

void TestSysTrayModel::removalLeavesTheDefaultIndexBehind()
{
    SysTrayModel model = sixItems();
    model.setDefaultMenuIndex(3);
    model.removeMenuItem(1);
    // Still 3, which now holds the item that moved in from 4.
    QCOMPARE(model.defaultMenuIndex(), 3);
    QCOMPARE(model.item(model.shownDefaultIndex()).key, QStringLiteral("e"));

    model.setDefaultMenuIndex(4);
    model.removeMenuItem(2);
    QCOMPARE(model.defaultMenuIndex(), 4); // beyond the highest element now
    QCOMPARE(model.shownDefaultIndex(), -1);
}

QTEST_APPLESS_MAIN(TestSysTrayModel)
#include "test_systraymodel.moc"
