// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/x11desktop.h"

#include "platform/desktop/activewindowtracker.h"
#include "platform/desktop/captionmatcher.h"
#include "platform/desktop/clipboardoffer.h"
#include "platform/desktop/desktopfailure.h"
#include "platform/desktop/keystrokeparser.h"
#include "platform/desktop/pastewait.h"
#include "platform/desktop/ownwindowkeys.h"
#include "platform/desktop/processtree.h"
#include "platform/desktop/selectionwatcher.h"
#include "platform/desktop/x11activationwatch.h"
#include "platform/desktop/x11windows.h"
#include "platform/desktop/xtestkeyboard.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include "platform/desktop/x11resource.h"
// Xlib names clash with QEvent's.
#undef KeyPress
#undef KeyRelease

namespace {

// Sets a flag for the lifetime of a scope, also when it is left by a throw.
class BusyScope
{
public:
    explicit BusyScope(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~BusyScope() { m_flag = false; }

private:
    bool &m_flag;
};

QString hex(WindowId window)
{
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

}

void X11Desktop::DisplayCloser::operator()(Display *display) const
{
    if (display)
        XCloseDisplay(display);
}

X11Desktop::X11Desktop()
{
    // The offscreen platform offers the X11 interface too, without a
    // connection when there is no display.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection()) {
        m_watcher = std::make_unique<SelectionWatcher>(x11->connection());
        qGuiApp->installNativeEventFilter(m_watcher.get());
        m_tracker = std::make_unique<ActiveWindowTracker>(x11->connection());
        qGuiApp->installNativeEventFilter(m_tracker.get());
    }
}

X11Desktop::~X11Desktop()
{
    // The clipboard may keep our offer (for a manual paste) after we are gone.
    if (m_offer)
        m_offer->detach();
    if (m_watcher && qGuiApp)
        qGuiApp->removeNativeEventFilter(m_watcher.get());
    if (m_tracker && qGuiApp)
        qGuiApp->removeNativeEventFilter(m_tracker.get());
    m_keyboard.reset(); // gives borrowed keycodes back while the display is open
}

Display *X11Desktop::display()
{
    if (!m_displayTried) {
        m_displayTried = true;
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            m_display.reset(XOpenDisplay(nullptr));
        if (m_display) {
            m_windows = std::make_unique<X11Windows>(m_display.get());
            m_keyboard = std::make_unique<XTestKeyboard>(m_display.get());
        } else {
            qCWarning(lcDesktop, "%s", qPrintable(noDisplayReason()));
        }
    }
    return m_display.get();
}

QString X11Desktop::noDisplayReason() const
{
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return X11Desktop::tr("This Wayland session gives no access to X11 (XWayland): DISPLAY is not set, "
                                  "so other programs' windows cannot be reached.");
        return X11Desktop::tr("There is no X display (DISPLAY is not set), so other programs' windows cannot be "
                              "reached.");
    }
    return X11Desktop::tr("The X display \"%1\" cannot be opened, so other programs' windows cannot be reached.")
        .arg(QString::fromLocal8Bit(name));
}

Desktop::Availability X11Desktop::insertionAvailability() const
{
    Display *x = const_cast<X11Desktop *>(this)->display();
    if (!x)
        return {false, noDisplayReason()};
    if (!m_watcher) {
        return {false, X11Desktop::tr("Kodalin runs on the \"%1\" platform, but inserting into other programs needs "
                                      "it to run on X11 (start it with QT_QPA_PLATFORM=xcb).")
                           .arg(QGuiApplication::platformName())};
    }
    if (!XTestKeyboard::available(x))
        return {false, X11Desktop::tr("The X server lacks the XTEST extension, so no keystrokes can be sent to "
                                      "other programs.")};
    return {true, {}};
}

void X11Desktop::refuseWhileBusy(const char *operation) const
{
    DesktopFailure::refuseWhileBusy(m_busy, operation);
}

bool X11Desktop::ownsOffer() const
{
    if (!m_offer)
        return false; // Qt drops our offer when another client takes the clipboard
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (m_watcher && !clipboard->ownsClipboard())
        return false;
    return clipboard->mimeData(QClipboard::Clipboard) == m_offer.data();
}

void X11Desktop::clearClipboard()
{
    refuseWhileBusy("Clipboard.Clear");
    if (m_offerOutstanding && !ownsOffer()) {
        // Someone copied something else meanwhile: that is theirs, not ours to wipe.
        qCInfo(lcDesktop, "another program has taken the clipboard over; leaving its content");
    } else {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        if (m_watcher)
            m_watcher->flush();
    }
    m_offer = nullptr;
    m_offerOutstanding = false;
}

void X11Desktop::setClipboardText(const QString &text)
{
    refuseWhileBusy("Clipboard.SetText");
    if (m_offer)
        m_offer->detach();
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto offer = [&] {
        auto *offer = new ClipboardOffer(text, [this] { onTextFetched(); });
        clipboard->setMimeData(offer, QClipboard::Clipboard); // the clipboard owns it now
        m_offer = offer;
        m_offerOutstanding = true;
    };
    offer();
    if (m_watcher && !m_watcher->ownsClipboard() && m_watcher->catchUpWithServerTime()) {
        // Qt claims the clipboard with the time of the last X event it saw;
        // another program took the clipboard later (nothing of ours has
        // seen an event since: the request came through the socket).
        qCDebug(lcDesktop, "claiming the clipboard again with the server's current time");
        m_offer->detach();
        offer();
    }
    if (m_watcher && !m_watcher->ownsClipboard()) {
        const QString what = X11Desktop::tr("The X server did not give Kodalin the clipboard for the text.");
        qCWarning(lcDesktop, "%s", qPrintable(what));
        throw RuntimeError(DesktopError::KeystrokesFailed, what, QStringLiteral("Clipboard.SetText"));
    }
}

void X11Desktop::appActivate(const QString &caption)
{
    refuseWhileBusy("AppActivate");
    const QString source = QStringLiteral("AppActivate");
    DesktopFailure::requireCaption(caption);
    if (!display())
        throw RuntimeError(ErrorNumber::InvalidCall, noDisplayReason(), source);
    const WindowId window = CaptionMatcher::match(m_windows->topLevels(), caption);
    if (!window) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           X11Desktop::tr("No window's caption matches \"%1\".").arg(caption), source);
    }
    qCDebug(lcDesktop, "window %s matches the caption \"%s\"", qPrintable(hex(window)), qPrintable(caption));
    activate(window, caption);
    m_lastActivated = window;
}

void X11Desktop::activate(WindowId window, const QString &caption)
{
    BusyScope busy(m_busy);
    // Watching before asking: a change that comes at once must not be missed.
    X11ActivationWatch watch(m_display.get(), window);
    if (m_windows->isActivated(window)) {
        qCDebug(lcDesktop, "window %s is already active", qPrintable(hex(window)));
        return;
    }
    m_windows->showWorkspaceOf(window);
    const bool managed = m_windows->requestActivation(window);
    bool forced = false;
    if (!managed)
        forced = m_windows->raiseAndFocus(window);
    QElapsedTimer waited;
    waited.start();

    // Typing before the window manager has moved the focus would put the keys
    // into the previous window: wait, briefly, until it has. Each change of
    // the active window or of the focus wakes the wait; the state after it
    // is what counts.
    QEventLoop loop;
    bool active = false;
    const auto check = [&] {
        do {
            watch.discardEvents();
            active = m_windows->isActivated(window);
        } while (!active && watch.hasQueuedEvents()); // read during the round trip: look again
        if (active)
            loop.quit();
    };
    QSocketNotifier notifier(watch.socket(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, check);
    QTimer force;
    force.setSingleShot(true);
    QObject::connect(&force, &QTimer::timeout, &loop, [&] {
        qCWarning(lcDesktop, "the window manager did not activate window %s; raising and focusing it directly",
                  qPrintable(hex(window)));
        m_windows->raiseAndFocus(window);
        forced = true;
        check();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);

    check();
    if (!active) {
        if (!forced)
            force.start(m_timeouts.activationMs / 2);
        deadline.start(m_timeouts.activationMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!active) {
        const QString what = X11Desktop::tr("The window \"%1\" (%2) did not become the active window within %3 ms.")
                                 .arg(caption, hex(window))
                                 .arg(m_timeouts.activationMs);
        qCWarning(lcDesktop, "%s", qPrintable(what));
        throw RuntimeError(DesktopError::ActivationFailed, what, QStringLiteral("AppActivate"));
    }
    qCDebug(lcDesktop, "window %s is active after %lld ms%s", qPrintable(hex(window)), qint64(waited.elapsed()),
            forced ? " (raised and focused directly)" : "");
}

bool X11Desktop::isOwnWindow(WindowId window) const
{
    if (!m_watcher || !window)
        return false;
    for (QWindow *own : QGuiApplication::topLevelWindows()) {
        if (own->handle() && m_watcher->clientOf(own->winId()) == m_watcher->clientOf(window))
            return true;
    }
    return false;
}

void X11Desktop::sendKeys(const QString &keys, bool wait)
{
    refuseWhileBusy("SendKeys");
    const QList<KeyStroke> strokes = KeystrokeParser::parse(keys);
    if (!display())
        throw RuntimeError(ErrorNumber::InvalidCall, noDisplayReason(), QStringLiteral("SendKeys"));

    WindowId target = m_windows->focusWindow();
    if (!target)
        target = m_windows->activeWindow();
    if (isOwnWindow(target) && OwnWindowKeys::deliver(strokes, wait)) {
        qCDebug(lcDesktop, "keys \"%s\" given to Kodalin's own focused window", qPrintable(keys));
        return;
    }
    if (!target)
        target = m_lastActivated;

    BusyScope busy(m_busy);
    m_keyboard->releaseHeldModifiers(m_timeouts.modifierReleaseMs);
    const bool paste = wait && m_watcher && ownsOffer();
    if (paste) {
        m_waitingForPaste = true;
        m_pasteClient = target ? m_watcher->clientOf(target) : 0;
        m_pasteRequestor = 0;
        if (!target)
            qCWarning(lcDesktop,
                      "no window has the focus; the first program to fetch the clipboard counts as the target");
    }
    qCDebug(lcDesktop, "sending the keys \"%s\" to window %s%s", qPrintable(keys), qPrintable(hex(target)),
            paste ? "; then waiting for it to fetch the clipboard" : "");
    try {
        m_keyboard->type(strokes);
        if (paste)
            waitForPaste(target, keys);
        else if (wait)
            XSync(m_display.get(), False);
    } catch (...) {
        m_waitingForPaste = false;
        throw;
    }
    m_waitingForPaste = false;
}

void X11Desktop::onTextFetched()
{
    const WindowId requestor = m_watcher ? m_watcher->takePendingRequestor() : 0;
    if (!requestor || !m_waitingForPaste || m_pasteRequestor)
        return; // our own process reading, or nobody waiting
    if (m_pasteClient && m_watcher->clientOf(requestor) != m_pasteClient) {
        qCDebug(lcDesktop, "another client (%s) fetched the clipboard text; still waiting for the target",
                qPrintable(hex(requestor)));
        return;
    }
    qCDebug(lcDesktop, "window %s fetched the clipboard text", qPrintable(hex(requestor)));
    m_pasteRequestor = requestor;
    m_watcher->watch(requestor);
}

void X11Desktop::waitForPaste(WindowId target, const QString &keys)
{
    using PasteWait::Outcome;
    const Outcome outcome = PasteWait::run(*m_watcher, m_timeouts.pasteMs, [this] {
        // A request the offer was not asked about (another format) must not
        // be mistaken for a later one.
        m_watcher->forgetPendingRequestor();
        if (m_pasteRequestor)
            return m_watcher->incrementalTransferRunning(m_pasteRequestor) ? Outcome::Transferring : Outcome::Done;
        return ownsOffer() ? Outcome::Waiting : Outcome::TakenOver;
    });
    m_watcher->watch(0);
    m_watcher->flush(); // the target is waiting for the end of our answer

    switch (outcome) {
    case Outcome::Done:
        qCDebug(lcDesktop, "window %s has taken the whole text", qPrintable(hex(m_pasteRequestor)));
        break;
    case Outcome::Waiting:
    case Outcome::Transferring:
    case Outcome::Broken: // an X11 transfer breaks off only by falling silent
        break;
    case Outcome::TakenOver:
        qCWarning(lcDesktop, "another program took the clipboard over before the target fetched the text");
        break;
    case Outcome::TimedOut: {
        const QString what
            = m_pasteRequestor
                  ? X11Desktop::tr("The window %1 stopped taking the clipboard text for %2 ms during the transfer "
                                   "after the keystrokes \"%3\".")
                        .arg(hex(target))
                        .arg(m_timeouts.pasteMs)
                        .arg(keys)
                  : X11Desktop::tr("The window %1 did not take the text from the clipboard within %2 ms after the "
                                   "keystrokes \"%3\".")
                        .arg(hex(target))
                        .arg(m_timeouts.pasteMs)
                        .arg(keys);
        qCWarning(lcDesktop, "%s", qPrintable(what));
        throw RuntimeError(DesktopError::PasteTimeout, what, QStringLiteral("SendKeys"));
    }
    }
}

WindowId X11Desktop::lastActiveWindow()
{
    return m_tracker ? m_tracker->lastForeignWindow() : 0;
}

QString X11Desktop::windowCaption(WindowId window)
{
    if (!display() || !window)
        return {};
    return m_windows->caption(window); // empty when the window has gone
}

void X11Desktop::activateWindow(WindowId window)
{
    refuseWhileBusy("AppActivate");
    const QString source = QStringLiteral("AppActivate");
    if (!display())
        throw RuntimeError(ErrorNumber::InvalidCall, noDisplayReason(), source);
    const QString caption = windowCaption(window);
    if (caption.isEmpty()) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           X11Desktop::tr("The window %1 that was active last has been closed.").arg(hex(window)),
                           source);
    }
    activate(window, caption);
    m_lastActivated = window;
}

bool X11Desktop::setOnAllWorkspaces(WindowId window, bool all)
{
    if (!display() || !window)
        return false;
    return m_windows->setOnAllWorkspaces(window, all);
}

WindowId X11Desktop::findWindow(const QString &exactCaption)
{
    if (!display())
        return 0;
    for (const CaptionMatcher::Window &window : m_windows->topLevels()) {
        if (window.caption == exactCaption)
            return window.id;
    }
    return 0;
}

QList<WindowId> X11Desktop::windowsOfProcess(qint64 processId)
{
    QList<WindowId> found;
    if (!display() || processId <= 0)
        return found;
    for (const CaptionMatcher::Window &window : m_windows->topLevels()) {
        const qint64 owner = m_windows->processOf(window.id);
        if (owner > 0 && !isOwnWindow(window.id) && ProcessTree::descendsFrom(owner, processId))
            found << window.id;
    }
    return found;
}

WindowId X11Desktop::matchWindow(const QString &caption)
{
    if (!display())
        return 0;
    QList<CaptionMatcher::Window> others;
    for (const CaptionMatcher::Window &window : m_windows->topLevels())
        if (!isOwnWindow(window.id))
            others << window;
    return CaptionMatcher::match(others, caption);
}

bool X11Desktop::closeWindow(WindowId window)
{
    if (!display())
        return false;
    return m_windows->close(window);
}
