// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services against real programs on a real X server (Xvfb +
// openbox): a separate target process takes the pastes and reports what
// arrived, byte for byte.
#include "platform/desktop/x11desktop.h"
#include "platform/runtimeerror.h"
#include "desktopcontract.h"
#include "sampletexts.h"
#include "targetprocess.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <climits>
#include <memory>
#include <optional>
#include <thread>

namespace {

const QString vbCaption = QStringLiteral("Project1 - Microsoft Visual Basic [Design]");
const QString vbActivation = QStringLiteral("Microsoft Visual Basic [Design]");

// Shown, and listed by the window manager under its caption.
bool listed(TargetProcess &target, X11Desktop &desktop)
{
    return target.waitUntilShown()
           && QTest::qWaitFor([&] { return desktop.findWindow(target.caption()) == target.id(); }, 10000);
}

// A window of our own that records the keys it gets.
class KeyRecordingWindow : public QWindow
{
public:
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.append(QKeySequence(event->keyCombination()).toString());
    }
};

// A clipboard manager of our own: a separate X client (its own connection)
// that asks for the clipboard's text exactly when the test says so.
class StandInManager
{
public:
    StandInManager()
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        m_property = XInternAtom(m_display, "KODALIN_STAND_IN_MANAGER", False);
    }
    ~StandInManager()
    {
        if (!m_display)
            return;
        XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }
    StandInManager(const StandInManager &) = delete;
    StandInManager &operator=(const StandInManager &) = delete;

    bool valid() const { return m_display != nullptr; }
    // Returns once the X server has passed the request on to the clipboard's owner.
    void ask()
    {
        XConvertSelection(m_display, XInternAtom(m_display, "CLIPBOARD", False),
                          XInternAtom(m_display, "UTF8_STRING", False), m_property, m_window, CurrentTime);
        XSync(m_display, False);
    }
    // Whether the owner has answered yet.
    bool answered()
    {
        if (!m_answer)
            m_answer = takeAnswer();
        return m_answer.has_value();
    }
    // The text it gave; empty when it refused.
    QByteArray text() const { return m_answer.value_or(QByteArray()); }

private:
    std::optional<QByteArray> takeAnswer()
    {
        XEvent event;
        if (!XCheckTypedWindowEvent(m_display, m_window, SelectionNotify, &event))
            return std::nullopt;
        if (event.xselection.property == None)
            return QByteArray();
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(m_display, m_window, m_property, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format,
                           &count, &after, &data);
        const QByteArray text(reinterpret_cast<const char *>(data), data ? int(count) : 0);
        XFree(data);
        return text;
    }

    Display *m_display;
    Window m_window = 0;
    Atom m_property = 0;
    std::optional<QByteArray> m_answer;
};

}

class TestX11Desktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void insertsByteForByte_data();
    void insertsByteForByte();
    void clipboardManagerDoesNotCountAsTarget();
    void missingTargetKeepsText();
    void captionRuleWithSeveralWindows();
    void windowsOfAProcessAndByCaption();
    void targetThatNeverPastesTimesOut();
    void heldShiftIsReleasedFirst();
    void shiftLetGoDuringTheWaitIsNoticed();
    void clipboardTakenLaterByAnotherProgramIsClaimed();
    void pastesWithNonLatinLayout();
    void callsDuringTheWaitAreRefused();
    void keysToOurOwnWindowAreDelivered();
    void withoutDisplayLookupsFailWithError5();

private:
    // What another program gets when it pastes now (empty if nothing is offered).
    QByteArray pasteElsewhere(bool *offered = nullptr);

    std::unique_ptr<X11Desktop> m_desktop;
};

void TestX11Desktop::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run with DISPLAY set, QT_QPA_PLATFORM=xcb)");
    X11Desktop desktop;
    const Desktop::Availability availability = desktop.insertionAvailability();
    QVERIFY2(availability.available, qPrintable(availability.reason));
    QVERIFY(availability.reason.isEmpty());
}

void TestX11Desktop::init()
{
    m_desktop = std::make_unique<X11Desktop>();
}

QByteArray TestX11Desktop::pasteElsewhere(bool *offered)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    // Our event loop must run meanwhile: we may be the one serving it.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(xclip.state() == QProcess::NotRunning, 20000); }();
    if (offered)
        *offered = xclip.exitStatus() == QProcess::NormalExit && xclip.exitCode() == 0;
    return xclip.readAllStandardOutput();
}

void TestX11Desktop::insertsByteForByte_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("activateBy");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    const QString other = QStringLiteral("Kodalin Paste Target");
    QTest::newRow("VB design window, Alt+E P") << vbCaption << vbActivation << "%EP"
                                               << "Private Sub Form_Load()\r\n    x = 1\r\nEnd Sub\r\n";
    QTest::newRow("other program, Ctrl+V") << other << other << "^v" << "Option Explicit";
    QTest::newRow("non-ASCII, Ctrl+V") << other << other << "^v" << SampleTexts::nonAscii();
    QTest::newRow("non-ASCII, Alt+E P") << vbCaption << vbActivation << "%EP" << SampleTexts::nonAscii();
    QTest::newRow("1 MiB") << other << other << "^v" << SampleTexts::big(1 << 20);
    QTest::newRow("20 MiB, incremental transfer") << other << other << "^v" << SampleTexts::big(20 << 20);
}

void TestX11Desktop::insertsByteForByte()
{
    QFETCH(QString, caption);
    QFETCH(QString, activateBy);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    TargetProcess target(caption);
    QVERIFY(listed(target, *m_desktop));
    DesktopContract::insert(*m_desktop, activateBy, keys, text);
    QVERIFY(!m_desktop->isBusy());

    // sendKeys returned once the target had all of the text, so nothing more is needed from us.
    QVERIFY(target.waitForPasteWithoutServing(60000));
    const QByteArray received = target.received();
    QCOMPARE(received.size(), text.toUtf8().size());
    QVERIFY(received == text.toUtf8());

    // The clipboard is empty afterwards.
    bool offered = true;
    QCOMPARE(pasteElsewhere(&offered), QByteArray());
    QVERIFY(!offered);
}

void TestX11Desktop::clipboardManagerDoesNotCountAsTarget()
{
    const QString caption = QStringLiteral("Kodalin Manager Test");
    TargetProcess target(caption);
    QVERIFY(listed(target, *m_desktop));
    const QString text = QString::fromUtf8("fetched by the manager first, then by the target ✓");

    StandInManager manager;
    QVERIFY(manager.valid());

    m_desktop->clearClipboard();
    m_desktop->setClipboardText(text);
    m_desktop->appActivate(caption);
    // A clipboard manager fetches the text as soon as it appears, usually
    // before the target. Asked now, its request reaches us ahead of the one
    // the paste keys cause, and nothing serves the clipboard before the wait
    // for the target: it is served during that wait.
    manager.ask();
    m_desktop->sendKeys(QStringLiteral("^v"), true);
    // Had the wait ended on the manager's fetch, this clear would leave the target nothing to paste.
    m_desktop->clearClipboard();

    QVERIFY(target.waitForPasteWithoutServing(10000));
    QCOMPARE(target.received(), text.toUtf8());
    QTRY_VERIFY_WITH_TIMEOUT(manager.answered(), 10000);
    QCOMPARE(manager.text(), text.toUtf8());
}

void TestX11Desktop::missingTargetKeepsText()
{
    const QString text = QStringLiteral("stays for a manual paste");
    m_desktop->clearClipboard();
    m_desktop->setClipboardText(text);
    try {
        m_desktop->appActivate(QStringLiteral("No Such Window 4711"));
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
        QVERIFY2(error.description().contains(QLatin1String("No Such Window 4711")), qPrintable(error.description()));
    }
    QCOMPARE(pasteElsewhere(), text.toUtf8());

    try {
        m_desktop->appActivate(QString());
        QFAIL("no error raised for an empty caption");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
    }
    m_desktop->clearClipboard();
}

void TestX11Desktop::captionRuleWithSeveralWindows()
{
    const QString startsWith = QStringLiteral("Kodalin Rule Editor - notes");
    const QString endsWith = QStringLiteral("Notes - KODALIN RULE EDITOR");
    const QString exact = QStringLiteral("kodalin rule EDITOR");
    // Started so that the exact one is neither first nor last.
    TargetProcess a(startsWith), b(exact), c(endsWith);
    QVERIFY(listed(a, *m_desktop));
    QVERIFY(listed(b, *m_desktop));
    QVERIFY(listed(c, *m_desktop));

    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    auto activeWindow = [display] {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0,
                           1, False, AnyPropertyType, &type, &format, &count, &after, &data);
        const WindowId id = data && count ? *reinterpret_cast<unsigned long *>(data) : 0;
        XFree(data);
        return id;
    };

    const QString text = QStringLiteral("Kodalin Rule Editor");
    // findWindow is exact and case-sensitive.
    QCOMPARE(m_desktop->findWindow(exact), b.id());
    QCOMPARE(m_desktop->findWindow(text), WindowId(0));

    m_desktop->appActivate(text);
    // The window manager announces the activation a moment after the focus moved.
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), b.id(), 5000);

    // Closing the exact match leaves the one that starts with the text, then the one that ends with it.
    QVERIFY(m_desktop->closeWindow(b.id()));
    QTRY_VERIFY_WITH_TIMEOUT(b.process().state() == QProcess::NotRunning, 10000);
    m_desktop->appActivate(text);
    // The window manager announces the activation a moment after the focus moved.
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), a.id(), 5000);

    QVERIFY(m_desktop->closeWindow(a.id()));
    QTRY_VERIFY_WITH_TIMEOUT(a.process().state() == QProcess::NotRunning, 10000);
    m_desktop->appActivate(text);
    // The window manager announces the activation a moment after the focus moved.
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), c.id(), 5000);

    QVERIFY(!m_desktop->closeWindow(0x7ffffff)); // no such window
    XCloseDisplay(display);
}

void TestX11Desktop::windowsOfAProcessAndByCaption()
{
    TargetProcess target(QStringLiteral("notes.txt - Kodalin Close Editor"));
    QVERIFY(listed(target, *m_desktop));
    // By the process that shows it.
    QCOMPARE(m_desktop->windowsOfProcess(target.process().processId()), QList<WindowId>{target.id()});
    QVERIFY(m_desktop->windowsOfProcess(0).isEmpty());
    // By the caption rule, ignoring case: the file's name starts it.
    QCOMPARE(m_desktop->matchWindow(QStringLiteral("NOTES.TXT")), target.id());
    QCOMPARE(m_desktop->matchWindow(QStringLiteral("no such window")), WindowId(0));

    // Kodalin's own windows are never taken for another program's.
    QWindow own;
    own.setTitle(QStringLiteral("Kodalin Own Close Test"));
    own.resize(120, 80);
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->findWindow(own.title()) != 0, 5000);
    QCOMPARE(m_desktop->matchWindow(own.title()), WindowId(0));
    // The target is a process this test started: its window counts as one
    // of ours by descent, the test's own window does not.
    const QList<WindowId> started = m_desktop->windowsOfProcess(QCoreApplication::applicationPid());
    QVERIFY(started.contains(target.id()));
    QVERIFY(!started.contains(m_desktop->findWindow(own.title())));

    QVERIFY(m_desktop->closeWindow(target.id()));
    QTRY_VERIFY_WITH_TIMEOUT(target.process().state() == QProcess::NotRunning, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->windowsOfProcess(target.process().processId()).isEmpty(), 5000);
}

void TestX11Desktop::targetThatNeverPastesTimesOut()
{
    const QString caption = QStringLiteral("Kodalin Read-Only Target");
    TargetProcess target(caption, {QStringLiteral("--read-only")});
    QVERIFY(listed(target, *m_desktop));
    DesktopContract::timesOutWhenNobodyPastes(*m_desktop, target);
}

void TestX11Desktop::heldShiftIsReleasedFirst()
{
    const QString caption = QStringLiteral("Kodalin Shift Target");
    TargetProcess target(caption);
    QVERIFY(listed(target, *m_desktop));
    X11Desktop::Timeouts timeouts;
    timeouts.modifierReleaseMs = 50;
    m_desktop->setTimeouts(timeouts);

    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    XTestFakeKeyEvent(display, shift, True, CurrentTime); // the user still holds Shift
    XSync(display, False);
    // Whatever happens below, Shift must not stay down on the display the
    // other tests share.
    const auto letGo = qScopeGuard([display, shift] {
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
        XSync(display, False);
        XCloseDisplay(display);
    });

    // With Shift held, Ctrl+V would be Ctrl+Shift+V, which pastes nothing.
    const QString text = QStringLiteral("typed with Shift still down");
    DesktopContract::insert(*m_desktop, caption, QStringLiteral("^v"), text);
    QTRY_COMPARE_WITH_TIMEOUT(target.pastes(), 1, 10000);
    QCOMPARE(target.received(), text.toUtf8());

    char keys[32] = {};
    XQueryKeymap(display, keys);
    QVERIFY(!(keys[shift / 8] & (1 << (shift % 8))));
}

void TestX11Desktop::shiftLetGoDuringTheWaitIsNoticed()
{
    const QString caption = QStringLiteral("Kodalin Shift Target");
    TargetProcess target(caption);
    QVERIFY(listed(target, *m_desktop));
    X11Desktop::Timeouts timeouts;
    timeouts.modifierReleaseMs = 30000; // the user lets go long before
    m_desktop->setTimeouts(timeouts);

    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XSync(display, False);
    // The user lets go of Shift while the insertion waits for it (the wait
    // holds our thread: another one lets go).
    std::thread user([display, shift] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
        XSync(display, False);
    });
    const auto cleanUp = qScopeGuard([&] {
        user.join();
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
        XSync(display, False);
        XCloseDisplay(display);
    });
    // Waited for, not released by us after the time-out.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("released modifier keys still held")));
    const QString text = QStringLiteral("typed once Shift was let go");
    DesktopContract::insert(*m_desktop, caption, QStringLiteral("^v"), text);
    QTRY_COMPARE_WITH_TIMEOUT(target.pastes(), 1, 10000);
    QCOMPARE(target.received(), text.toUtf8());
}

void TestX11Desktop::clipboardTakenLaterByAnotherProgramIsClaimed()
{
    const QString caption = QStringLiteral("Kodalin Paste Target");
    TargetProcess target(caption);
    QVERIFY(listed(target, *m_desktop));
    // Another program copies something, and our side sees no X event after
    // that before it inserts (as when a request comes through the socket):
    // a claim dated by the last event seen would be ignored by the server.
    QTest::qWait(20);
    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    XSync(display, False);
    const auto cleanUp = qScopeGuard([&] {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    });
    QCOMPARE(XGetSelectionOwner(display, clipboard), window);

    m_desktop->setClipboardText(QStringLiteral("ours after all"));
    QVERIFY(XGetSelectionOwner(display, clipboard) != window);
    m_desktop->appActivate(caption);
    m_desktop->sendKeys(QStringLiteral("^v"), true);
    m_desktop->clearClipboard();
    QTRY_COMPARE_WITH_TIMEOUT(target.pastes(), 1, 10000);
    QCOMPARE(target.received(), QByteArray("ours after all"));
}

void TestX11Desktop::pastesWithNonLatinLayout()
{
    // A Russian layout first: its own group has no "v" and no "e".
    QProcess query;
    query.start(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
    if (!query.waitForFinished(10000) || query.exitCode() != 0)
        QSKIP("setxkbmap is not available");
    QString layout = QStringLiteral("us");
    for (const QByteArray &line : query.readAllStandardOutput().split('\n')) {
        if (line.startsWith("layout:"))
            layout = QString::fromLatin1(line.mid(7).trimmed());
    }
    QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("ru,us")}), 0);
    const auto restore = qScopeGuard([&] { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout}); });

    const QString caption = QStringLiteral("Kodalin Layout Target");
    TargetProcess target(caption);
    QVERIFY(listed(target, *m_desktop));
    const QString text = QString::fromUtf8("Привет, pasted with a Russian layout");
    DesktopContract::insert(*m_desktop, caption, QStringLiteral("%EP"), text);
    QVERIFY(target.waitForPasteWithoutServing(10000));
    QCOMPARE(target.received(), text.toUtf8());

    // The user's layout (group) is back.
    Display *display = XOpenDisplay(nullptr);
    QVERIFY(display);
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    XCloseDisplay(display);
    QCOMPARE(int(state.locked_group), 0);
}

void TestX11Desktop::callsDuringTheWaitAreRefused()
{
    const QString caption = QStringLiteral("Kodalin Busy Target");
    TargetProcess target(caption);
    QVERIFY(listed(target, *m_desktop));
    DesktopContract::refusesCallsDuringTheWait(*m_desktop, target);
}

void TestX11Desktop::keysToOurOwnWindowAreDelivered()
{
    KeyRecordingWindow window;
    const QString caption = QStringLiteral("Kodalin Own Window");
    window.setTitle(caption);
    window.resize(200, 100);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->findWindow(caption) != 0, 10000);
    m_desktop->appActivate(caption);
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == &window, 10000);

    m_desktop->sendKeys(QStringLiteral("+{INSERT}{tab}^a"), true);
    QCOMPARE(window.keys, (QStringList{QStringLiteral("Shift+Ins"), QStringLiteral("Tab"), QStringLiteral("Ctrl+A")}));
}

void TestX11Desktop::withoutDisplayLookupsFailWithError5()
{
    const QByteArray saved = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    X11Desktop desktop;
    const Desktop::Availability availability = desktop.insertionAvailability();
    int activateError = 0;
    int keysError = 0;
    try {
        desktop.appActivate(vbActivation);
    } catch (const RuntimeError &error) {
        activateError = error.number();
    }
    try {
        desktop.sendKeys(QStringLiteral("^v"), true);
    } catch (const RuntimeError &error) {
        keysError = error.number();
    }
    const WindowId found = desktop.findWindow(vbCaption);
    qputenv("DISPLAY", saved);

    QVERIFY(!availability.available);
    QVERIFY2(availability.reason.contains(QLatin1String("DISPLAY")), qPrintable(availability.reason));
    QCOMPARE(activateError, 5);
    QCOMPARE(keysError, 5);
    QCOMPARE(found, WindowId(0));
}

QTEST_MAIN(TestX11Desktop)
#include "test_x11desktop.moc"
