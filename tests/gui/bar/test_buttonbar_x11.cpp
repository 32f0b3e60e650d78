// SPDX-License-Identifier: GPL-3.0-or-later
// The Button Bar on a real X server under openbox: a slim tool window whose
// outside is the size it is given, without the window manager's frame, at its
// recorded position, and dragged by its background.
#include "gui/bar/buttonbar.h"
#include "core/state/twips.h"
#include "programrun.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/desktop/x11resource.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

namespace {

// The window as the X server has it: its top-level ancestor (the window
// manager's frame, if it made one) and the frame extents it announced.
struct ServerView
{
    QRect outer;
    QRect client;
    QList<long> frameExtents; // empty when not announced
    QList<long> states;       // _NET_WM_STATE
    QList<long> types;        // _NET_WM_WINDOW_TYPE
};

// A property of 32-bit items; empty when the window has none.
QList<long> property(Display *display, Window window, const char *name, Atom wanted)
{
    QList<long> items;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, wanted, &type, &format,
                           &count, &remaining, &data)
            != Success
        || !data)
        return items;
    XPtr<unsigned char> owned(data);
    const auto *values = reinterpret_cast<const long *>(data);
    for (unsigned long i = 0; i < count; ++i)
        items << values[i];
    return items;
}

ServerView serverView(Display *display, Window client)
{
    ServerView view;
    const Window root = DefaultRootWindow(display);
    const auto geometryOf = [&](Window window) {
        Window ignored = 0;
        int x = 0;
        int y = 0;
        unsigned int width = 0;
        unsigned int height = 0;
        unsigned int border = 0;
        unsigned int depth = 0;
        XGetGeometry(display, window, &ignored, &x, &y, &width, &height, &border, &depth);
        int rootX = 0;
        int rootY = 0;
        XTranslateCoordinates(display, window, root, 0, 0, &rootX, &rootY, &ignored);
        return QRect(rootX, rootY, int(width + 2 * border), int(height + 2 * border));
    };
    Window topLevel = client;
    for (;;) {
        Window rootReturn = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, topLevel, &rootReturn, &parent, &children, &count))
            break;
        XPtr<Window> owned(children);
        if (parent == root || parent == 0)
            break;
        topLevel = parent;
    }
    view.outer = geometryOf(topLevel);
    view.client = geometryOf(client);

    view.frameExtents = property(display, client, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    view.states = property(display, client, "_NET_WM_STATE", XA_ATOM);
    view.types = property(display, client, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    return view;
}

// Notes a press of the mouse button.
struct PressWatch : QObject
{
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen = seen || event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

} // namespace

class TestButtonBarX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void slimToolWindowOfItsGivenSize_data();
    void slimToolWindowOfItsGivenSize();
    void draggedByItsBackground();

private:
    ServerView view() { return serverView(m_display.get(), Window(m_run->bar()->winId())); }
    Atom atom(const char *name) { return XInternAtom(m_display.get(), name, False); }
    void pointerTo(const QPoint &global);
    void leftButton(bool down);

    struct Run : ProgramRun
    {
        using ProgramRun::ProgramRun;
        ButtonBar *bar() { return program.buttonBar(); }
    };

    XDisplayPtr m_display;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Run> m_run;
};

void TestButtonBarX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    m_display.reset(XOpenDisplay(nullptr));
    QVERIFY(m_display);
}

void TestButtonBarX11::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_run = std::make_unique<Run>(m_dir->filePath("Kodalin.ini"), m_dir->path());
    QVERIFY(m_run->start());
    QVERIFY(QTest::qWaitForWindowExposed(m_run->bar()));
}

void TestButtonBarX11::cleanup()
{
    if (m_display)
        leftButton(false); // a failed drag leaves nothing pressed
    m_run.reset();
}

void TestButtonBarX11::pointerTo(const QPoint &global)
{
    XTestFakeMotionEvent(m_display.get(), -1, global.x(), global.y(), CurrentTime);
    XSync(m_display.get(), False);
}

void TestButtonBarX11::leftButton(bool down)
{
    XTestFakeButtonEvent(m_display.get(), 1, down, CurrentTime);
    XSync(m_display.get(), False);
}

void TestButtonBarX11::slimToolWindowOfItsGivenSize_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QSize>("twips");
    QTest::newRow("horizontal") << true << QSize(5250, 675);
    QTest::newRow("vertical") << false << QSize(720, 7200);
}

void TestButtonBarX11::slimToolWindowOfItsGivenSize()
{
    QFETCH(bool, horizontal);
    QFETCH(QSize, twips);
    ButtonBar *bar = m_run->bar();
    if (!horizontal)
        bar->action("mnuvertical")->trigger();
    QCOMPARE(bar->isHorizontal(), horizontal);
    const QSize expected(Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));

    // No title bar and no border: the outside is the window itself, at the
    // recorded position (100, 100 twips).
    const QPoint recorded(Twips::toPixels(100), Twips::toPixels(100));
    // openbox resizes its frame first and the window inside it a moment later.
    QTRY_VERIFY(view().outer == QRect(recorded, expected) && view().client == view().outer);
    const ServerView shown = view();
    QCOMPARE(shown.outer, QRect(recorded, expected));
    QCOMPARE(shown.client, shown.outer);
    QVERIFY(shown.frameExtents.isEmpty() || shown.frameExtents == (QList<long>{0, 0, 0, 0}));
    QVERIFY(shown.types.contains(long(atom("_NET_WM_WINDOW_TYPE_UTILITY"))));
    // Still above the other windows, as the settings ask by default.
    QVERIFY(shown.states.contains(long(atom("_NET_WM_STATE_ABOVE"))));

    // Nothing blank below the buttons of the horizontal bar.
    if (horizontal)
        QCOMPARE(bar->pageButton(1)->mapTo(bar, QPoint(0, bar->pageButton(1)->height())).y(), expected.height());
}

void TestButtonBarX11::draggedByItsBackground()
{
    ButtonBar *bar = m_run->bar();
    const QPoint start = view().outer.topLeft();
    // The background between the image and the first button.
    QWidget *background = bar->centralWidget();
    const int gapX = (bar->image()->geometry().right() + bar->pageButton(1)->geometry().left()) / 2;
    const QPoint grip = start + background->mapTo(bar, QPoint(gapX, background->height() / 2));
    QVERIFY(bar->childAt(grip - start) == background);

    PressWatch press;
    background->installEventFilter(&press);
    pointerTo(grip);
    leftButton(true);
    // Moved only once the bar has the press: the window manager's drag
    // starts where the bar says the pointer was pressed.
    QTRY_VERIFY(press.seen);
    // It takes the drag over when it gets the bar's request; the pointer
    // keeps moving until the bar follows.
    const QPoint offset(120, 90);
    int wiggle = 0;
    QTRY_VERIFY_WITH_TIMEOUT((pointerTo(grip + offset + QPoint(wiggle++ % 2, 0)), view().outer.topLeft() != start),
                             10000);
    pointerTo(grip + offset);
    leftButton(false);
    QTRY_COMPARE(view().outer.topLeft(), start + offset);

    // A move over the background records where the bar now is, once Qt has
    // heard from the window manager where that is (the pointer keeps moving
    // meanwhile, as a user's does).
    const QPoint moved = start + offset;
    const QPoint recorded(Twips::fromPixels(moved.x()), Twips::fromPixels(moved.y()));
    QTRY_VERIFY((pointerTo(grip + offset + QPoint(1 + wiggle++ % 2, 0)), bar->recordedPosition() == recorded));
    QCOMPARE(bar->recordedPosition(), recorded);
}

QTEST_MAIN(TestButtonBarX11)
#include "test_buttonbar_x11.moc"
