// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop/compositorwindows.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <vector>

class WaylandConnection;
struct wl_array;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

// The windows of a wlroots compositor without sway's IPC (Wayfire, labwc,
// Hyprland, river, phoc, ...) through the foreign-toplevel protocol on our
// own Wayland connection: every window ("toplevel") with its title, app id
// and states; activating one through the seat; its "activated" state tells
// who has the focus. The protocol names no process, so our own windows are
// those with Qt's app id for us and the title of one of our windows.
class ToplevelWindows : public CompositorWindows
{
    Q_DECLARE_TR_FUNCTIONS(ToplevelWindows)

public:
    // Binds the protocol on the connection, which outlives this object, and
    // takes in the windows there are.
    explicit ToplevelWindows(WaylandConnection &wayland);
    ~ToplevelWindows() override;
    ToplevelWindows(const ToplevelWindows &) = delete;
    ToplevelWindows &operator=(const ToplevelWindows &) = delete;

    QString failure() const override;
    QString describe(const Window &window) const override;
    std::optional<QList<Window>> windows(QString *why) override;
    QString focus(const Window &window) override;
    bool close(WindowId window) override;
    // Our window with the title of Qt's window of that id.
    bool focusOwnWindow(WindowId qtWindow) override;
    // The protocol neither places windows nor tells where they are, nor
    // has workspaces.
    bool placeOwnWindow(WindowId, std::optional<QPoint>) override { return false; }
    bool setOnAllWorkspaces(WindowId, bool) override { return false; }
    std::optional<QPoint> ownWindowPosition(WindowId) override { return std::nullopt; }
    void setFocusHandler(FocusHandler handler) override { m_onFocus = std::move(handler); }

    // The app ids Qt gives our windows: natively on Wayland, and the window
    // class under XWayland.
    static QStringList ownAppIds();

private:
    struct ManagerDeleter
    {
        void operator()(zwlr_foreign_toplevel_manager_v1 *manager) const;
    };
    struct HandleDeleter
    {
        void operator()(zwlr_foreign_toplevel_handle_v1 *handle) const;
    };
    // One window; what its events announce is pending until "done".
    struct Toplevel
    {
        std::unique_ptr<zwlr_foreign_toplevel_handle_v1, HandleDeleter> handle;
        WindowId id = 0;
        QString title, appId;
        bool activated = false;
        QString pendingTitle, pendingAppId;
        bool pendingActivated = false;
        bool known = false;     // a first "done" came
        quint64 focusOrder = 0; // when it was activated last; 0: never
    };

    static void onToplevel(void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *handle);
    static void onFinished(void *data, zwlr_foreign_toplevel_manager_v1 *);
    static void onTitle(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *title);
    static void onAppId(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *appId);
    static void onState(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_array *states);
    static void onDone(void *data, zwlr_foreign_toplevel_handle_v1 *handle);
    static void onClosed(void *data, zwlr_foreign_toplevel_handle_v1 *handle);

    Toplevel *find(const zwlr_foreign_toplevel_handle_v1 *handle);
    Toplevel *find(WindowId window);
    Window listed(const Toplevel &toplevel) const;
    bool isOwn(const Toplevel &toplevel) const;

    WaylandConnection &m_wayland;
    QString m_failure;
    std::unique_ptr<zwlr_foreign_toplevel_manager_v1, ManagerDeleter> m_manager;
    std::vector<std::unique_ptr<Toplevel>> m_toplevels; // in the order they came
    WindowId m_lastId = 0;
    quint64 m_focusCount = 0;
    QStringList m_ownAppIds;
    FocusHandler m_onFocus;
};
