// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/compositorwindows.h"
#include "platform/desktop/swaytree.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <memory>

class SwayIpc;

// The windows of a sway session through sway's IPC socket (SWAYSOCK): its
// layout tree lists them (a window id is sway's container id), its commands
// focus and close them, its window events report the focus. Native Wayland
// and XWayland programs alike; our own windows are those of our process.
class SwayWindows : public CompositorWindows
{
    Q_DECLARE_TR_FUNCTIONS(SwayWindows)

public:
    // Connects at once to the socket that SWAYSOCK names.
    SwayWindows();
    ~SwayWindows() override;

    QString failure() const override { return m_failure; }
    QString describe(const Window &window) const override;
    std::optional<QList<Window>> windows(QString *why) override;
    QString focus(const Window &window) override;
    bool close(WindowId window) override;
    bool focusOwnWindow(WindowId qtWindow) override;
    bool placeOwnWindow(WindowId qtWindow, std::optional<QPoint> topLeft) override;
    bool setOnAllWorkspaces(WindowId qtWindow, bool all) override;
    std::optional<QPoint> ownWindowPosition(WindowId qtWindow) override;
    void setFocusHandler(FocusHandler handler) override { m_onFocus = std::move(handler); }

private:
    Window listed(const SwayTree::Window &window) const;
    void onEvent(quint32 type, const QJsonObject &event);

    // A command of sway's for one of our windows, run once sway has it.
    struct OwnWindowRequest
    {
        WindowId qtWindow = 0; // Qt's id: an X11 window under XWayland
        QString title;         // natively on Wayland all sway shares with Qt
        QString command;       // without the criteria
    };
    static bool isOwn(const SwayTree::Window &window);
    bool isWindowOf(const SwayTree::Window &listed, const OwnWindowRequest &request) const;
    // sway's container of our window with Qt's id: id 0 while sway shows
    // none; nothing when sway cannot be asked.
    std::optional<SwayTree::Window> containerOf(WindowId qtWindow);
    // Runs the command for our window now, or once sway shows it; a
    // request of the same kind (first word) still waiting is dropped.
    bool commandOwnWindow(WindowId qtWindow, const QString &command);
    bool runFor(WindowId container, const QString &command);

    QString m_failure;
    std::unique_ptr<SwayIpc> m_ipc;
    FocusHandler m_onFocus;
    QList<OwnWindowRequest> m_pending; // for windows sway has not shown yet
};
