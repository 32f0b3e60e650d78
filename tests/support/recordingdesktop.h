// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/runtimeerror.h"

#include <QStringList>

// A desktop for unit tests: records every call, keeps a clipboard, knows a
// list of window captions (matched exactly, then by start, then by end,
// ignoring case) and a paste delivers the clipboard to the activated window.
class RecordingDesktop : public Desktop
{
public:
    Availability insertionAvailability() const override { return availability; }
    void clearClipboard() override
    {
        calls << QStringLiteral("clear");
        clipboard.clear();
    }
    void setClipboardText(const QString &text) override
    {
        calls << QStringLiteral("set");
        clipboard = text;
    }
    void appActivate(const QString &caption) override
    {
        calls << QStringLiteral("activate:") + caption;
        active.clear();
        if (caption.isEmpty())
            throw RuntimeError(ErrorNumber::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
        const auto find = [&](auto matches) {
            for (const QString &window : windows)
                if (matches(window))
                    return window;
            return QString();
        };
        active = find([&](const QString &w) { return w.compare(caption, Qt::CaseInsensitive) == 0; });
        if (active.isEmpty())
            active = find([&](const QString &w) { return w.startsWith(caption, Qt::CaseInsensitive); });
        if (active.isEmpty())
            active = find([&](const QString &w) { return w.endsWith(caption, Qt::CaseInsensitive); });
        if (active.isEmpty())
            throw RuntimeError(ErrorNumber::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
    }
    void sendKeys(const QString &keys, bool wait) override
    {
        calls << QStringLiteral("keys:") + keys + (wait ? QStringLiteral(",wait") : QString());
        if (failKeysWith)
            throw RuntimeError(failKeysWith, QStringLiteral("The target did not take the text."));
        received << active + QStringLiteral(": ") + clipboard;
    }
    WindowId lastActiveWindow() override { return lastActive; }
    QString windowCaption(WindowId window) override { return windows.value(int(window) - 1); }
    void activateWindow(WindowId window) override
    {
        calls << QStringLiteral("activate window:%1").arg(window);
        active = windowCaption(window);
        if (active.isEmpty())
            throw RuntimeError(ErrorNumber::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
    }
    WindowId findWindow(const QString &exactCaption) override
    {
        const int index = windows.indexOf(exactCaption);
        return index < 0 ? 0 : WindowId(index + 1);
    }
    bool closeWindow(WindowId window) override
    {
        calls << QStringLiteral("close:%1").arg(window);
        return window != 0;
    }
    QList<WindowId> windowsOfProcess(qint64 processId) override
    {
        QList<WindowId> found;
        for (int i = 0; i < windows.size(); ++i)
            if (processes.value(i) == processId && processId > 0)
                found << WindowId(i + 1);
        return found;
    }
    WindowId matchWindow(const QString &caption) override
    {
        if (caption.isEmpty())
            return 0;
        for (auto rank : {0, 1, 2})
            for (int i = 0; i < windows.size(); ++i) {
                const QString &w = windows.at(i);
                if ((rank == 0 && w.compare(caption, Qt::CaseInsensitive) == 0)
                    || (rank == 1 && w.startsWith(caption, Qt::CaseInsensitive))
                    || (rank == 2 && w.endsWith(caption, Qt::CaseInsensitive)))
                    return WindowId(i + 1);
            }
        return 0;
    }
    bool setOnAllWorkspaces(WindowId window, bool all) override
    {
        calls << QStringLiteral("workspaces:%1,%2").arg(window).arg(all ? QStringLiteral("all") : QStringLiteral("one"));
        return true;
    }
    bool placeOwnWindow(WindowId window, std::optional<QPoint> topLeft) override
    {
        Q_UNUSED(window);
        calls << (topLeft ? QStringLiteral("place:%1,%2").arg(topLeft->x()).arg(topLeft->y())
                          : QStringLiteral("place:pointer"));
        return placesWindows;
    }
    std::optional<QPoint> ownWindowPosition(WindowId window) override
    {
        Q_UNUSED(window);
        return shownAt;
    }
    bool isBusy() const override { return busy; }

    bool placesWindows = false;         // as sway: the program's own moves do not count
    std::optional<QPoint> shownAt;      // where that shows our windows
    Availability availability{true, QString()};
    QStringList windows;  // captions of the open windows, ids 1, 2, ...
    QList<qint64> processes; // the process of each window, by the same index
    WindowId lastActive = 0;
    QStringList calls;    // what was called, in order
    QStringList received; // "caption: text" for every paste
    QString clipboard;
    QString active;
    int failKeysWith = 0;
    bool busy = false;
};
