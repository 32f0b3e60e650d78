// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/wlrootsdesktop.h"

#include "platform/desktop/captionmatcher.h"
#include "platform/desktop/desktopfailure.h"
#include "platform/desktop/keystrokeparser.h"
#include "platform/desktop/ownwindowkeys.h"
#include "platform/desktop/swayipc.h"
#include "platform/desktop/virtualkeyboard.h"
#include "platform/desktop/waylandclipboard.h"
#include "platform/desktop/waylandconnection.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// How long sway may take to answer over its IPC socket.
constexpr int ipcTimeoutMs = 2000;

QString describe(WindowId window, const QString &caption)
{
    return WlrootsDesktop::tr("\"%1\" (sway container %2)").arg(caption).arg(window);
}

}

WlrootsDesktop::WlrootsDesktop()
{
    const QString socket = qEnvironmentVariable("SWAYSOCK");
    if (socket.isEmpty()) {
        m_swayFailure = WlrootsDesktop::tr("This Wayland session has no sway IPC socket (SWAYSOCK is not set), through "
                                           "which Kodalin finds and activates windows.");
    } else {
        m_ipc = std::make_unique<SwayIpc>(socket, ipcTimeoutMs);
        if (!m_ipc->request(SwayIpc::GetVersion))
            m_swayFailure = m_ipc->failure();
    }
    m_wayland = std::make_unique<WaylandConnection>();
    m_clipboard = std::make_unique<WaylandClipboard>(*m_wayland);
    m_keyboard = std::make_unique<VirtualKeyboard>(*m_wayland);
    if (!failure().isEmpty()) {
        qCWarning(lcDesktop, "%s", qPrintable(failure()));
        return;
    }
    m_ipc->subscribe({QStringLiteral("window")},
                     [this](quint32 type, const QJsonObject &event) { onEvent(type, event); });
    if (const std::optional<QJsonDocument> tree = m_ipc->request(SwayIpc::GetTree)) {
        const SwayTree::Window focused = SwayTree::focused(tree->object());
        if (focused.id && !isOwn(focused))
            m_lastForeign = focused.id;
    }
}

WlrootsDesktop::~WlrootsDesktop() = default;

QString WlrootsDesktop::failure() const
{
    if (!m_swayFailure.isEmpty())
        return m_swayFailure;
    if (!m_clipboard->failure().isEmpty())
        return m_clipboard->failure();
    return m_keyboard->failure();
}

Desktop::Availability WlrootsDesktop::insertionAvailability() const
{
    const QString why = failure();
    return {why.isEmpty(), why};
}

void WlrootsDesktop::requireSession(const QString &source) const
{
    const QString why = failure();
    if (!why.isEmpty())
        throw RuntimeError(ErrorNumber::InvalidCall, why, source);
}

QList<SwayTree::Window> WlrootsDesktop::windows(const QString &source)
{
    requireSession(source);
    const std::optional<QJsonDocument> tree = m_ipc->request(SwayIpc::GetTree);
    if (!tree)
        throw RuntimeError(ErrorNumber::InvalidCall, m_ipc->failure(), source);
    return SwayTree::windows(tree->object());
}

bool WlrootsDesktop::isOwn(const SwayTree::Window &window) const
{
    return window.pid == QCoreApplication::applicationPid();
}

void WlrootsDesktop::onEvent(quint32 type, const QJsonObject &event)
{
    if (type != SwayIpc::WindowEvent)
        return;
    const QString change = event.value(QLatin1String("change")).toString();
    const SwayTree::Window window = SwayTree::window(event.value(QLatin1String("container")).toObject());
    if (change == QLatin1String("focus")) {
        if (!isOwn(window))
            m_lastForeign = window.id;
        if (m_onFocus)
            m_onFocus(window.id);
    } else if (change == QLatin1String("new") || change == QLatin1String("title")) {
        // In the order asked for: placed before being focused, say.
        for (qsizetype i = 0; i < m_pending.size();) {
            if (isWindowOf(window, m_pending.at(i)))
                runFor(window.id, m_pending.takeAt(i).command);
            else
                ++i;
        }
    }
}

void WlrootsDesktop::clearClipboard()
{
    DesktopFailure::refuseWhileBusy(m_busy, "Clipboard.Clear");
    if (m_offerOutstanding && !m_clipboard->offering()) {
        // Someone copied something else meanwhile: that is theirs, not ours to wipe.
        qCInfo(lcDesktop, "another program has put something on the clipboard; leaving it");
    } else if (!m_clipboard->clear()) {
        throw RuntimeError(DesktopError::KeystrokesFailed, m_clipboard->failure(), QStringLiteral("Clipboard.Clear"));
    }
    m_offerOutstanding = false;
}

void WlrootsDesktop::setClipboardText(const QString &text)
{
    DesktopFailure::refuseWhileBusy(m_busy, "Clipboard.SetText");
    // Without sway the text can still be pasted by hand.
    m_offerOutstanding = true;
    if (!m_clipboard->offer(text)) {
        const QString what
            = WlrootsDesktop::tr("The Wayland compositor did not take Kodalin's text for the clipboard: %1")
                  .arg(m_clipboard->failure());
        DesktopFailure::raise(DesktopError::KeystrokesFailed, what, QStringLiteral("Clipboard.SetText"));
    }
}

void WlrootsDesktop::appActivate(const QString &caption)
{
    DesktopFailure::refuseWhileBusy(m_busy, "AppActivate");
    const QString source = QStringLiteral("AppActivate");
    DesktopFailure::requireCaption(caption);
    const QList<SwayTree::Window> listed = windows(source);
    QList<CaptionMatcher::Window> candidates;
    for (const SwayTree::Window &window : listed)
        candidates.append({window.id, window.caption});
    const WindowId match = CaptionMatcher::match(candidates, caption);
    if (!match) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           WlrootsDesktop::tr("No window's caption matches \"%1\".").arg(caption), source);
    }
    const SwayTree::Window &window = *std::find_if(listed.begin(), listed.end(),
                                                   [match](const SwayTree::Window &w) { return w.id == match; });
    qCDebug(lcDesktop, "window %s matches the caption \"%s\"", qPrintable(describe(window.id, window.caption)),
            qPrintable(caption));
    activate(window);
}

void WlrootsDesktop::activate(const SwayTree::Window &target)
{
    const WindowId window = target.id;
    const QString &caption = target.caption;
    QScopedValueRollback<bool> busy(m_busy, true);
    // Watching before asking: the focus event may come before the answer.
    bool focused = false;
    QEventLoop loop;
    m_onFocus = [&](WindowId now) {
        focused = now == window;
        if (focused)
            loop.quit();
    };
    const auto stopWatching = qScopeGuard([this] { m_onFocus = nullptr; });

    // sway focuses at once (switching to the window's workspace, showing it
    // from the scratchpad); its answer comes after.
    const QString refused = m_ipc->command(QStringLiteral("[con_id=%1] focus").arg(window));
    if (!refused.isEmpty()) {
        const QString what = WlrootsDesktop::tr("sway did not activate the window %1: %2")
                                 .arg(describe(window, caption), refused);
        DesktopFailure::raise(DesktopError::ActivationFailed, what, QStringLiteral("AppActivate"));
    }
    if (!focused) {
        const std::optional<QJsonDocument> tree = m_ipc->request(SwayIpc::GetTree);
        focused = tree && SwayTree::focused(tree->object()).id == window;
    }
    if (!focused) {
        QTimer::singleShot(m_timeouts.activationMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!focused) {
        const QString what = WlrootsDesktop::tr("The window %1 did not get the keyboard focus within %2 ms.")
                                 .arg(describe(window, caption))
                                 .arg(m_timeouts.activationMs);
        DesktopFailure::raise(DesktopError::ActivationFailed, what, QStringLiteral("AppActivate"));
    }
    if (!target.focused) {
        m_focusedByUs = window;
        m_focusMoved.start();
    }
    qCDebug(lcDesktop, "window %s has the focus%s", qPrintable(describe(window, caption)),
            target.focused ? " (had it already)" : "");
}

void WlrootsDesktop::letFocusSettle(WindowId target)
{
    // A program learns that it has the keyboard focus from the compositor's
    // "enter" before the keys, but Qt (for one) makes the window active only
    // after a round trip of its own: keys that come sooner reach the window
    // but not its menu bar or shortcuts ("%EP" would type a "p"). Nothing
    // tells when the program is ready, so keys wait a little after the focus
    // was moved to their window.
    if (target != m_focusedByUs || !m_focusMoved.isValid() || m_focusMoved.hasExpired(m_timeouts.settleMs))
        return;
    QEventLoop loop;
    QTimer::singleShot(m_timeouts.settleMs - m_focusMoved.elapsed(), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void WlrootsDesktop::sendKeys(const QString &keys, bool wait)
{
    DesktopFailure::refuseWhileBusy(m_busy, "SendKeys");
    const QList<KeyStroke> strokes = KeystrokeParser::parse(keys);
    const QString source = QStringLiteral("SendKeys");
    SwayTree::Window target;
    for (const SwayTree::Window &window : windows(source)) {
        if (window.focused)
            target = window;
    }
    if (isOwn(target) && OwnWindowKeys::deliver(strokes, wait)) {
        qCDebug(lcDesktop, "keys \"%s\" given to Kodalin's own focused window", qPrintable(keys));
        return;
    }

    QScopedValueRollback<bool> busy(m_busy, true);
    const bool paste = wait && m_offerOutstanding && m_clipboard->offering();
    // Fetches before the keys were a clipboard manager's, taking the text when it appeared.
    const int firstFetch = m_clipboard->fetchCount();
    qCDebug(lcDesktop, "sending the keys \"%s\" to window %s%s", qPrintable(keys),
            qPrintable(describe(target.id, target.caption)),
            paste ? "; then waiting for it to fetch the clipboard" : "");
    letFocusSettle(target.id);
    m_keyboard->type(strokes);
    if (paste)
        waitForPaste(target.caption, keys, firstFetch);
}

void WlrootsDesktop::waitForPaste(const QString &caption, const QString &keys, int firstFetch)
{
    enum class Outcome { Waiting, Done, Broken, TakenOver, TimedOut };
    Outcome outcome = Outcome::Waiting;
    quint64 progress = m_clipboard->progress();

    QEventLoop loop;
    QTimer stall; // the longest silence of the target, restarted by every step of a transfer
    stall.setSingleShot(true);
    const auto evaluate = [&] {
        if (outcome != Outcome::Waiting)
            return;
        bool running = false;
        bool broken = false;
        for (int i = firstFetch; i < m_clipboard->fetchCount(); ++i) {
            const WaylandClipboard::Fetch fetch = m_clipboard->fetch(i);
            if (fetch == WaylandClipboard::Fetch::Delivered) {
                outcome = Outcome::Done;
                loop.quit();
                return;
            }
            running = running || fetch == WaylandClipboard::Fetch::Running;
            broken = broken || fetch == WaylandClipboard::Fetch::Broken;
        }
        if (running) {
            if (m_clipboard->progress() != progress) {
                progress = m_clipboard->progress();
                stall.start();
            }
        } else if (broken) {
            outcome = Outcome::Broken;
        } else if (!m_clipboard->offering()) {
            outcome = Outcome::TakenOver;
        }
        if (outcome != Outcome::Waiting)
            loop.quit();
    };
    m_clipboard->setActivityHandler([&] { QMetaObject::invokeMethod(&loop, evaluate, Qt::QueuedConnection); });
    const auto stopWatching = qScopeGuard([this] { m_clipboard->setActivityHandler({}); });
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] {
        evaluate();
        if (outcome == Outcome::Waiting) {
            outcome = Outcome::TimedOut;
            loop.quit();
        }
    });
    stall.start(m_timeouts.pasteMs);
    evaluate(); // the fetch may have been served while the keys were typed
    // Clicks and keys wait until we are done (as they would while a Windows
    // program blocks); the clipboard is served meanwhile.
    if (outcome == Outcome::Waiting)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QString window = QStringLiteral("\"%1\"").arg(caption);
    QString what;
    switch (outcome) {
    case Outcome::Done:
    case Outcome::Waiting:
        qCDebug(lcDesktop, "the window %s has taken the whole text", qPrintable(window));
        return;
    case Outcome::Broken:
        what = WlrootsDesktop::tr("The window %1 stopped taking the clipboard text before the end, after the "
                                  "keystrokes \"%2\".")
                   .arg(window, keys);
        break;
    case Outcome::TakenOver:
        what = WlrootsDesktop::tr("Another program put something on the clipboard before the window %1 took Kodalin's "
                                  "text after the keystrokes \"%2\"; it may have pasted that instead.")
                   .arg(window, keys);
        break;
    case Outcome::TimedOut:
        what = m_clipboard->fetchCount() > firstFetch
                   ? WlrootsDesktop::tr("The window %1 stopped taking the clipboard text for %2 ms during the transfer "
                                        "after the keystrokes \"%3\".")
                         .arg(window)
                         .arg(m_timeouts.pasteMs)
                         .arg(keys)
                   : WlrootsDesktop::tr("The window %1 did not take the text from the clipboard within %2 ms after the "
                                        "keystrokes \"%3\".")
                         .arg(window)
                         .arg(m_timeouts.pasteMs)
                         .arg(keys);
        break;
    }
    DesktopFailure::raise(DesktopError::PasteTimeout, what, QStringLiteral("SendKeys"));
}

SwayTree::Window WlrootsDesktop::windowById(WindowId window, const QString &source)
{
    for (const SwayTree::Window &listed : windows(source)) {
        if (listed.id == window)
            return listed;
    }
    return {}; // it has gone
}

QString WlrootsDesktop::windowCaption(WindowId window)
{
    if (!window || !failure().isEmpty())
        return {};
    try {
        return windowById(window, QStringLiteral("WindowCaption")).caption;
    } catch (const RuntimeError &) {
        return {}; // logged by the IPC
    }
}

void WlrootsDesktop::activateWindow(WindowId window)
{
    DesktopFailure::refuseWhileBusy(m_busy, "AppActivate");
    const QString source = QStringLiteral("AppActivate");
    if (ownQtWindow(window)) {
        // Ours, maybe just shown: sway focuses it once it has it. Without
        // waiting, as keys and clicks that come meanwhile are its own.
        requireSession(source);
        if (!commandOwnWindow(window, QStringLiteral("focus"), source)) {
            const QString what = WlrootsDesktop::tr("sway did not activate Kodalin's window \"%1\".")
                                     .arg(ownQtWindow(window)->title());
            DesktopFailure::raise(DesktopError::ActivationFailed, what, source);
        }
        return;
    }
    const SwayTree::Window listed = windowById(window, source);
    if (!listed.id) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           WlrootsDesktop::tr("The window (sway container %1) that was active last has been closed.")
                               .arg(window),
                           source);
    }
    activate(listed);
}

WindowId WlrootsDesktop::findWindow(const QString &exactCaption)
{
    if (!failure().isEmpty())
        return 0;
    try {
        for (const SwayTree::Window &window : windows(QStringLiteral("FindWindow"))) {
            if (window.caption == exactCaption)
                return window.id;
        }
    } catch (const RuntimeError &) {
        // Logged by the IPC; no window can be named then.
    }
    return 0;
}

bool WlrootsDesktop::closeWindow(WindowId window)
{
    // sway's "kill" asks the program to close the window, as its close box would.
    return window && failure().isEmpty() && m_ipc->command(QStringLiteral("[con_id=%1] kill").arg(window)).isEmpty();
}

QWindow *WlrootsDesktop::ownQtWindow(WindowId window)
{
    for (QWindow *own : QGuiApplication::topLevelWindows()) {
        if (window && own->handle() && own->winId() == window)
            return own;
    }
    return nullptr;
}

bool WlrootsDesktop::isWindowOf(const SwayTree::Window &listed, const OwnWindowRequest &request) const
{
    if (!isOwn(listed))
        return false;
    return listed.x11Window ? listed.x11Window == request.qtWindow : listed.caption == request.title;
}

SwayTree::Window WlrootsDesktop::containerOf(WindowId qtWindow, const QString &source)
{
    const QWindow *own = ownQtWindow(qtWindow);
    if (!own)
        return {};
    const OwnWindowRequest request{qtWindow, own->title(), {}};
    for (const SwayTree::Window &listed : windows(source)) {
        if (isWindowOf(listed, request))
            return listed;
    }
    return {};
}

bool WlrootsDesktop::runFor(WindowId container, const QString &command)
{
    const QString refused = m_ipc->command(QStringLiteral("[con_id=%1] %2").arg(container).arg(command));
    if (!refused.isEmpty())
        qCWarning(lcDesktop, "sway refused \"%s\" for Kodalin's window %llu: %s", qPrintable(command), container,
                  qPrintable(refused));
    return refused.isEmpty();
}

bool WlrootsDesktop::commandOwnWindow(WindowId qtWindow, const QString &command, const QString &source)
{
    const QWindow *own = ownQtWindow(qtWindow);
    if (!qtWindow || !own || !failure().isEmpty())
        return false;
    const QString kind = command.section(u' ', 0, 0);
    m_pending.removeIf([&](const OwnWindowRequest &pending) {
        return pending.qtWindow == qtWindow && pending.command.section(u' ', 0, 0) == kind;
    });
    try {
        if (const WindowId container = containerOf(qtWindow, source).id)
            return runFor(container, command);
    } catch (const RuntimeError &) {
        return false; // logged by the IPC
    }
    // Just shown: sway reports it in a moment.
    m_pending.append({qtWindow, own->title(), command});
    return true;
}

bool WlrootsDesktop::setOnAllWorkspaces(WindowId window, bool all)
{
    // sway keeps only floating windows on every workspace ("sticky"); the bar is one.
    return commandOwnWindow(window, all ? QStringLiteral("sticky enable") : QStringLiteral("sticky disable"),
                            QStringLiteral("Sticky"));
}

bool WlrootsDesktop::placeOwnWindow(WindowId window, std::optional<QPoint> topLeft)
{
    // The corner is the container's, sway's border included, as Qt's move()
    // places a window's frame. Without a position: where the pointer is, as
    // sway knows it; a Wayland program learns where the pointer is only
    // while it is over one of its windows.
    const QString where = topLeft ? QStringLiteral("absolute position %1 %2").arg(topLeft->x()).arg(topLeft->y())
                                  : QStringLiteral("position cursor");
    return commandOwnWindow(window, QStringLiteral("floating enable, move %1").arg(where), QStringLiteral("Move"));
}

std::optional<QPoint> WlrootsDesktop::ownWindowPosition(WindowId window)
{
    if (!ownQtWindow(window) || !failure().isEmpty())
        return std::nullopt;
    try {
        const SwayTree::Window container = containerOf(window, QStringLiteral("Position"));
        if (container.id)
            return container.position;
    } catch (const RuntimeError &) {
        // logged by the IPC
    }
    return std::nullopt;
}
