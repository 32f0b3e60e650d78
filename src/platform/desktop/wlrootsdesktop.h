// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/desktop/swaytree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>

class SwayIpc;
class VirtualKeyboard;
class WaylandClipboard;
class WaylandConnection;
class QWindow;

// The desktop services in a sway session, for native Wayland programs and
// X11 programs under XWayland alike: the windows are sway's (its IPC socket,
// SWAYSOCK, lists and focuses them; a window id is sway's container id), the
// clipboard and the keystrokes go through the wlroots protocols on a Wayland
// connection of our own (data control; a virtual keyboard that lives as long
// as this object). Qt itself may run on X11 through XWayland or natively.
class WlrootsDesktop : public Desktop
{
    Q_DECLARE_TR_FUNCTIONS(WlrootsDesktop)

public:
    struct Timeouts
    {
        int activationMs = 2000; // until a focused window has the focus
        int pasteMs = 5000;      // after the paste keys until the target fetches, and the longest
                                 // stall of a large transfer
        int settleMs = 30;       // after the focus moved, before keys go to the window (see letFocusSettle)
    };

    // Connects at once, so that the window the user works in is followed
    // from the start; what fails is reported by every call.
    WlrootsDesktop();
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
    QString failure() const;
    void requireSession(const QString &source) const;
    // sway's windows now; throws error 5 when sway cannot be asked.
    QList<SwayTree::Window> windows(const QString &source);
    bool isOwn(const SwayTree::Window &window) const;
    SwayTree::Window windowById(WindowId window, const QString &source);
    void activate(const SwayTree::Window &target);
    void letFocusSettle(WindowId target);
    void waitForPaste(const QString &caption, const QString &keys, int firstFetch);
    void onEvent(quint32 type, const QJsonObject &event);

    // A command of sway's for one of our windows, run once sway has it.
    struct OwnWindowRequest
    {
        WindowId qtWindow = 0; // Qt's id: an X11 window under XWayland
        QString title;         // natively on Wayland all sway shares with Qt
        QString command;       // without the criteria
    };
    // Our own top-level window with Qt's id, or none.
    static QWindow *ownQtWindow(WindowId window);
    bool isWindowOf(const SwayTree::Window &listed, const OwnWindowRequest &request) const;
    // sway's container of our window with Qt's id, none (id 0) if sway shows none.
    SwayTree::Window containerOf(WindowId qtWindow, const QString &source);
    // Runs the command for our window now, or once sway shows it; a
    // request of the same kind (first word) still waiting is dropped.
    bool commandOwnWindow(WindowId qtWindow, const QString &command, const QString &source);
    bool runFor(WindowId container, const QString &command);

    Timeouts m_timeouts;
    QString m_swayFailure;
    std::unique_ptr<SwayIpc> m_ipc;
    std::unique_ptr<WaylandConnection> m_wayland;
    std::unique_ptr<WaylandClipboard> m_clipboard;
    std::unique_ptr<VirtualKeyboard> m_keyboard;
    bool m_offerOutstanding = false; // text of ours was offered since the last clear
    bool m_busy = false;
    WindowId m_lastForeign = 0;
    std::function<void(WindowId)> m_onFocus; // while waiting for an activation
    WindowId m_focusedByUs = 0;              // the window we moved the focus to last, and when
    QElapsedTimer m_focusMoved;
    QList<OwnWindowRequest> m_pending;       // for windows sway has not shown yet
};
