// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <optional>

// An X11 window id (0: none).
using WindowId = quint64;

// Failures of the desktop services. Besides these, a missing window, an empty
// caption, a malformed keystroke string and a missing display raise error 5
// (ErrorNumber::InvalidCall), which the insertion messages rely on.
namespace DesktopError {
// The target did not take the clipboard text (or stalled during a large
// transfer) for longer than the paste timeout after the paste keystrokes.
constexpr int PasteTimeout = 7001;
// The window was found but did not become the active window with focus.
constexpr int ActivationFailed = 7002;
// A call arrived while an insertion is waiting for its target.
constexpr int Busy = 7003;
// The X server refused the synthetic keystrokes.
constexpr int KeystrokesFailed = 7004;
}

// What the program does on the desktop outside its own windows: the
// clipboard, other programs' windows and synthetic keystrokes.
//
// An insertion is: clearClipboard(), setClipboardText(text),
// appActivate(caption), sendKeys(pasteKeys, true), clearClipboard().
class Desktop
{
public:
    struct Availability
    {
        bool available = false;
        QString reason; // one sentence, empty when available
    };

    virtual ~Desktop() = default;

    // Whether text can be inserted into other programs at all, and if not,
    // why (no X display, a Wayland session without X11 access, no XTEST).
    virtual Availability insertionAvailability() const = 0;

    // Empties the clipboard. Once text of ours was put on it and another
    // program has taken the clipboard over since, that program's content is
    // left alone.
    virtual void clearClipboard() = 0;
    // Offers text (plain text) on the clipboard; we stay its owner and serve
    // it to whoever pastes.
    virtual void setClipboardText(const QString &text) = 0;

    // Brings the top-level window whose caption matches to the foreground
    // with the keyboard focus. Match, ignoring case: a caption equal to the
    // text, else one that starts with it, else one that ends with it; among
    // equals the topmost. No match or an empty caption: RuntimeError 5.
    virtual void appActivate(const QString &caption) = 0;

    // Types keys (SendKeys notation, see KeystrokeParser) into the window with
    // the focus. With wait set the call returns once the keys are processed;
    // when text of ours is on the clipboard, the keys are taken for a paste
    // and the call returns only after the focused program has fetched that
    // text completely (error 7001 after the paste timeout).
    virtual void sendKeys(const QString &keys, bool wait) = 0;

    // The window of another program that was active last, before the user
    // turned to one of ours (the bar, the tray, the hotkey); 0 if none has
    // been since the start.
    virtual WindowId lastActiveWindow() = 0;
    // Its caption, empty when it has gone.
    virtual QString windowCaption(WindowId window) = 0;
    // Brings that window to the foreground with the keyboard focus, as
    // appActivate does; error 5 when it has gone. One of our own windows
    // (its QWindow's id) may be asked for too, as soon as it is shown; the
    // call may return before the window system has done it.
    virtual void activateWindow(WindowId window) = 0;

    // The top-level window whose caption is exactly (case-sensitive) the
    // text, or 0 (also when there is no display).
    virtual WindowId findWindow(const QString &exactCaption) = 0;
    // Asks the window to close, as its close box would; false on failure.
    virtual bool closeWindow(WindowId window) = 0;
    // Another program's top-level windows that belong to the process or to
    // a process it started (by the window's _NET_WM_PID), topmost first.
    // A desktop that cannot tell which process owns a window finds none.
    virtual QList<WindowId> windowsOfProcess(qint64 processId)
    {
        Q_UNUSED(processId);
        return {};
    }
    // Another program's top-level window whose caption matches the text by
    // appActivate's rule (equal, else starting with it, else ending with it,
    // ignoring case), or 0. Kodalin's own windows never match.
    virtual WindowId matchWindow(const QString &caption)
    {
        Q_UNUSED(caption);
        return 0;
    }

    // Shows one of our own windows on every workspace, or only on the shown
    // one again; false when there is nothing to do it with.
    virtual bool setOnAllWorkspaces(WindowId window, bool all) = 0;
    // Places one of our own windows, floating above the others, where the
    // window system does not let a program place its windows itself (sway
    // centres every new floating window, whatever position it asked for):
    // its top left corner at `topLeft` in the desktop's coordinates, or,
    // with none given, centred on the pointer. False where the program's own
    // move places its windows (X11), or when nothing can do it.
    virtual bool placeOwnWindow(WindowId window, std::optional<QPoint> topLeft)
    {
        Q_UNUSED(window);
        Q_UNUSED(topLeft);
        return false;
    }
    // Where the window system shows one of our own windows (top left
    // corner), when the program cannot learn it from its own window (sway,
    // natively on Wayland); none where it can (X11) or when nothing can tell.
    virtual std::optional<QPoint> ownWindowPosition(WindowId window)
    {
        Q_UNUSED(window);
        return std::nullopt;
    }

    // True while sendKeys waits for the target; every other call made
    // meanwhile (from events the wait lets through) fails with error 7003.
    virtual bool isBusy() const = 0;
};
