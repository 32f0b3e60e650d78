// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/desktop/keystroke.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

typedef struct _XDisplay Display;
class ActiveWindowTracker;
class ClipboardOffer;
class SelectionWatcher;
class X11Windows;
class XTestKeyboard;

// The desktop services on X11 (and X11 programs under XWayland when Kodalin
// itself runs through XWayland): the clipboard through QClipboard on Qt's
// connection, windows and keystrokes (XTest) on a connection of our own.
// Needs a QGuiApplication on the "xcb" platform for insertion; without an X
// display every window lookup fails with error 5.
class X11Desktop : public Desktop
{
    Q_DECLARE_TR_FUNCTIONS(X11Desktop)

public:
    struct Timeouts
    {
        int activationMs = 2000;      // until an activated window is active with focus
        int pasteMs = 5000;           // after the paste keys until the target fetches, and the longest
                                      // stall of a large transfer
        int modifierReleaseMs = 300;  // for held modifier keys to be let go before they are released
    };

    X11Desktop();
    ~X11Desktop() override;

    void setTimeouts(const Timeouts &timeouts) { m_timeouts = timeouts; }
    const Timeouts &timeouts() const { return m_timeouts; }

    Availability insertionAvailability() const override;
    void clearClipboard() override;
    void setClipboardText(const QString &text) override;
    void appActivate(const QString &caption) override;
    void sendKeys(const QString &keys, bool wait) override;
    WindowId lastActiveWindow() override;
    QString windowCaption(WindowId window) override;
    void activateWindow(WindowId window) override;
    WindowId findWindow(const QString &exactCaption) override;
    bool closeWindow(WindowId window) override;
    QList<WindowId> windowsOfProcess(qint64 processId) override;
    WindowId matchWindow(const QString &caption) override;
    bool setOnAllWorkspaces(WindowId window, bool all) override;
    bool isBusy() const override { return m_busy; }

private:
    struct DisplayCloser
    {
        void operator()(Display *display) const;
    };

    Display *display();
    QString noDisplayReason() const;
    void refuseWhileBusy(const char *operation) const;
    bool ownsOffer() const;
    bool isOwnWindow(WindowId window) const;
    void activate(WindowId window, const QString &caption);
    void onTextFetched();
    void waitForPaste(WindowId target, const QString &keys);

    Timeouts m_timeouts;
    std::unique_ptr<Display, DisplayCloser> m_display;
    bool m_displayTried = false;
    std::unique_ptr<X11Windows> m_windows;
    std::unique_ptr<XTestKeyboard> m_keyboard;
    std::unique_ptr<SelectionWatcher> m_watcher; // null when Qt is not on X11
    std::unique_ptr<ActiveWindowTracker> m_tracker; // likewise
    QPointer<ClipboardOffer> m_offer;
    bool m_offerOutstanding = false; // set since the last clear
    bool m_busy = false;
    WindowId m_lastActivated = 0;

    // While waiting for a paste: whose fetch counts, and whether it came.
    bool m_waitingForPaste = false;
    WindowId m_pasteClient = 0; // 0: any client
    WindowId m_pasteRequestor = 0;
};
