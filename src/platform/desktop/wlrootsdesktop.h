// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/desktop/compositorwindows.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <optional>

class VirtualKeyboard;
class WaylandClipboard;
class WaylandConnection;

// The desktop services in a wlroots session, for native Wayland programs and
// X11 programs under XWayland alike: the windows are the compositor's (in
// sway through its IPC socket, SWAYSOCK; elsewhere through the foreign-toplevel
// protocol), the clipboard and the keystrokes go through the wlroots
// protocols on a Wayland connection of our own (data control; a virtual
// keyboard that lives as long as this object). Qt itself may run on X11
// through XWayland or natively.
class WlrootsDesktop : public Desktop
{
    Q_DECLARE_TR_FUNCTIONS(WlrootsDesktop)

public:
    struct Timeouts
    {
        int activationMs = 2000; // until a focused window has the focus
        int pasteMs = 5000;      // after the paste keys until the target fetches, and the longest
                                 // stall of a large transfer
        int settleMs = 100;      // after the focus moved, before keys go to the window (see letFocusSettle)
    };

    // Where the windows come from: sway's IPC, or the foreign-toplevel
    // protocol of any wlroots compositor.
    enum class Windows { SwayIpc, ForeignToplevel };

    // Connects at once, so that the window the user works in is followed
    // from the start; what fails is reported by every call.
    explicit WlrootsDesktop(Windows source = Windows::SwayIpc);
    ~WlrootsDesktop() override;

    void setTimeouts(const Timeouts &timeouts) { m_timeouts = timeouts; }

    Availability insertionAvailability() const override;
    void clearClipboard() override;
    void setClipboardText(const QString &text) override;
    void appActivate(const QString &caption) override;
    void sendKeys(const QString &keys, bool wait) override;
    WindowId lastActiveWindow() override { return m_lastForeign; }
    QString windowCaption(WindowId window) override;
    void activateWindow(WindowId window) override;
    WindowId findWindow(const QString &exactCaption) override;
    bool closeWindow(WindowId window) override;
    bool setOnAllWorkspaces(WindowId window, bool all) override;
    bool placeOwnWindow(WindowId window, std::optional<QPoint> topLeft) override;
    std::optional<QPoint> ownWindowPosition(WindowId window) override;
    bool isBusy() const override { return m_busy; }

private:
    using Window = CompositorWindows::Window;

    QString failure() const;
    void requireSession(const QString &source) const;
    // The compositor's windows now; throws error 5 when it cannot be asked.
    QList<Window> windows(const QString &source);
    Window windowById(WindowId window, const QString &source);
    void activate(const Window &target);
    void letFocusSettle(WindowId target);
    void waitForPaste(const QString &caption, const QString &keys, int firstFetch);

    Timeouts m_timeouts;
    std::unique_ptr<WaylandConnection> m_wayland;
    std::unique_ptr<WaylandClipboard> m_clipboard;
    std::unique_ptr<VirtualKeyboard> m_keyboard;
    std::unique_ptr<CompositorWindows> m_windows; // may use m_wayland: destroyed before it
    bool m_offerOutstanding = false; // text of ours was offered since the last clear
    bool m_busy = false;
    WindowId m_lastForeign = 0;
    std::function<void(WindowId)> m_onFocus; // while waiting for an activation
    WindowId m_focusedByUs = 0;              // the window we moved the focus to last, and when
    QElapsedTimer m_focusMoved;
};
