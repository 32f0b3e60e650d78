// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/wlrootsdesktop.h"

#include "platform/desktop/captionmatcher.h"
#include "platform/desktop/desktopfailure.h"
#include "platform/desktop/keystrokeparser.h"
#include "platform/desktop/ownwindowkeys.h"
#include "platform/desktop/pastewait.h"
#include "platform/desktop/swaywindows.h"
#include "platform/desktop/toplevelwindows.h"
#include "platform/desktop/virtualkeyboard.h"
#include "platform/desktop/waylandclipboard.h"
#include "platform/desktop/waylandconnection.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include <algorithm>

WlrootsDesktop::WlrootsDesktop(Windows source)
    : m_wayland(std::make_unique<WaylandConnection>())
    , m_clipboard(std::make_unique<WaylandClipboard>(*m_wayland))
    , m_keyboard(std::make_unique<VirtualKeyboard>(*m_wayland))
{
    if (source == Windows::SwayIpc)
        m_windows = std::make_unique<SwayWindows>();
    else
        m_windows = std::make_unique<ToplevelWindows>(*m_wayland);
    if (!failure().isEmpty()) {
        qCWarning(lcDesktop, "%s", qPrintable(failure()));
        return;
    }
    m_windows->setFocusHandler([this](const Window &window) {
        if (!window.own)
            m_lastForeign = window.id;
        if (m_onFocus)
            m_onFocus(window.id);
    });
    QString why;
    for (const Window &window : m_windows->windows(&why).value_or(QList<Window>())) {
        if (window.focused && !window.own)
            m_lastForeign = window.id;
    }
}

WlrootsDesktop::~WlrootsDesktop() = default;

QString WlrootsDesktop::failure() const
{
    if (!m_windows->failure().isEmpty())
        return m_windows->failure();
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

QList<CompositorWindows::Window> WlrootsDesktop::windows(const QString &source)
{
    requireSession(source);
    QString why;
    std::optional<QList<Window>> windows = m_windows->windows(&why);
    if (!windows)
        throw RuntimeError(ErrorNumber::InvalidCall, why, source);
    return *std::move(windows);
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
    // Without the windows the text can still be pasted by hand.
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
    const QList<Window> listed = windows(source);
    QList<CaptionMatcher::Window> candidates;
    for (const Window &window : listed)
        candidates.append({window.id, window.caption});
    const WindowId match = CaptionMatcher::match(candidates, caption);
    if (!match) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           WlrootsDesktop::tr("No window's caption matches \"%1\".").arg(caption), source);
    }
    const Window &window
        = *std::find_if(listed.begin(), listed.end(), [match](const Window &w) { return w.id == match; });
    qCDebug(lcDesktop, "window %s matches the caption \"%s\"", qPrintable(m_windows->describe(window)),
            qPrintable(caption));
    activate(window);
}

void WlrootsDesktop::activate(const Window &target)
{
    const WindowId window = target.id;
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

    const QString refused = m_windows->focus(target);
    if (!refused.isEmpty())
        DesktopFailure::raise(DesktopError::ActivationFailed, refused, QStringLiteral("AppActivate"));
    if (!focused) {
        QString why;
        const std::optional<QList<Window>> now = m_windows->windows(&why);
        focused = now && std::any_of(now->begin(), now->end(), [window](const Window &listed) {
                      return listed.id == window && listed.focused;
                  });
    }
    if (!focused) {
        QTimer::singleShot(m_timeouts.activationMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!focused) {
        const QString what = WlrootsDesktop::tr("The window %1 did not get the keyboard focus within %2 ms.")
                                 .arg(m_windows->describe(target))
                                 .arg(m_timeouts.activationMs);
        DesktopFailure::raise(DesktopError::ActivationFailed, what, QStringLiteral("AppActivate"));
    }
    if (!target.focused) {
        m_focusedByUs = window;
        m_focusMoved.start();
    }
    qCDebug(lcDesktop, "window %s has the focus%s", qPrintable(m_windows->describe(target)),
            target.focused ? " (had it already)" : "");
}

void WlrootsDesktop::letFocusSettle(WindowId target)
{
    // A program learns that it has the keyboard focus from the compositor's
    // "enter" before the keys, but Qt (for one) makes the window active only
    // after a round trip of its own: keys that come sooner reach the window
    // but not its menu bar or shortcuts ("%EP" would type a "p"). Nothing
    // tells when the program is ready, so keys wait a little after the focus
    // was moved to their window (30 ms proved too short now and then on a
    // busy machine).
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
    Window target;
    for (const Window &window : windows(source)) {
        if (window.focused)
            target = window;
    }
    if (target.own && OwnWindowKeys::deliver(strokes, wait)) {
        qCDebug(lcDesktop, "keys \"%s\" given to Kodalin's own focused window", qPrintable(keys));
        return;
    }

    QScopedValueRollback<bool> busy(m_busy, true);
    const bool paste = wait && m_offerOutstanding && m_clipboard->offering();
    // Fetches before the keys were a clipboard manager's, taking the text when it appeared.
    const int firstFetch = m_clipboard->fetchCount();
    qCDebug(lcDesktop, "sending the keys \"%s\" to window %s%s", qPrintable(keys),
            qPrintable(m_windows->describe(target)),
            paste ? "; then waiting for it to fetch the clipboard" : "");
    letFocusSettle(target.id);
    m_keyboard->type(strokes);
    if (paste)
        waitForPaste(target.caption, keys, firstFetch);
}

void WlrootsDesktop::waitForPaste(const QString &caption, const QString &keys, int firstFetch)
{
    using PasteWait::Outcome;
    const Outcome outcome = PasteWait::run(*m_clipboard, m_timeouts.pasteMs, [this, firstFetch] {
        bool running = false;
        bool broken = false;
        for (int i = firstFetch; i < m_clipboard->fetchCount(); ++i) {
            const WaylandClipboard::Fetch fetch = m_clipboard->fetch(i);
            if (fetch == WaylandClipboard::Fetch::Delivered)
                return Outcome::Done;
            running = running || fetch == WaylandClipboard::Fetch::Running;
            broken = broken || fetch == WaylandClipboard::Fetch::Broken;
        }
        if (running)
            return Outcome::Transferring;
        if (broken)
            return Outcome::Broken;
        return m_clipboard->offering() ? Outcome::Waiting : Outcome::TakenOver;
    });

    const QString window = QStringLiteral("\"%1\"").arg(caption);
    QString what;
    switch (outcome) {
    case Outcome::Done:
    case Outcome::Waiting:
    case Outcome::Transferring:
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

CompositorWindows::Window WlrootsDesktop::windowById(WindowId window, const QString &source)
{
    for (const Window &listed : windows(source)) {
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
        return {}; // logged by the compositor's side
    }
}

void WlrootsDesktop::activateWindow(WindowId window)
{
    DesktopFailure::refuseWhileBusy(m_busy, "AppActivate");
    const QString source = QStringLiteral("AppActivate");
    if (const QWindow *own = CompositorWindows::ownQtWindow(window)) {
        // Ours, maybe just shown: the compositor focuses it once it has it.
        // Without waiting, as keys and clicks that come meanwhile are its own.
        requireSession(source);
        if (!m_windows->focusOwnWindow(window)) {
            const QString what = WlrootsDesktop::tr("The compositor did not activate Kodalin's window \"%1\".")
                                     .arg(own->title());
            DesktopFailure::raise(DesktopError::ActivationFailed, what, source);
        }
        return;
    }
    const Window listed = windowById(window, source);
    if (!listed.id) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           WlrootsDesktop::tr("The window that was active last has been closed."), source);
    }
    activate(listed);
}

WindowId WlrootsDesktop::findWindow(const QString &exactCaption)
{
    if (!failure().isEmpty())
        return 0;
    try {
        for (const Window &window : windows(QStringLiteral("FindWindow"))) {
            if (window.caption == exactCaption)
                return window.id;
        }
    } catch (const RuntimeError &) {
        // No window can be named then.
    }
    return 0;
}

bool WlrootsDesktop::closeWindow(WindowId window)
{
    return window && failure().isEmpty() && m_windows->close(window);
}

bool WlrootsDesktop::setOnAllWorkspaces(WindowId window, bool all)
{
    return window && failure().isEmpty() && m_windows->setOnAllWorkspaces(window, all);
}

bool WlrootsDesktop::placeOwnWindow(WindowId window, std::optional<QPoint> topLeft)
{
    return window && failure().isEmpty() && m_windows->placeOwnWindow(window, topLeft);
}

std::optional<QPoint> WlrootsDesktop::ownWindowPosition(WindowId window)
{
    if (!window || !failure().isEmpty())
        return std::nullopt;
    return m_windows->ownWindowPosition(window);
}
