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
    bool setOnAllWorkspaces(WindowId qtWindow, bool all) override;
    void setFocusHandler(FocusHandler handler) override { m_onFocus = std::move(handler); }

private:
    Window listed(const SwayTree::Window &window) const;
    void onEvent(quint32 type, const QJsonObject &event);

    // One of our windows to be shown on every workspace, or not, once sway has it.
    struct StickyRequest
    {
        WindowId qtWindow = 0; // Qt's id: an X11 window under XWayland
        QString title;         // natively on Wayland all sway shares with Qt
        bool all = false;
    };
    bool isWindowOf(const SwayTree::Window &listed, const StickyRequest &request) const;
    bool makeSticky(WindowId window, bool all);

    QString m_failure;
    std::unique_ptr<SwayIpc> m_ipc;
    FocusHandler m_onFocus;
    QList<StickyRequest> m_stickyPending; // for windows sway has not shown yet
};
