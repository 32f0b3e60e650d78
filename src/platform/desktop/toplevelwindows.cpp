// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/toplevelwindows.h"

#include "platform/desktop/waylandconnection.h"
#include "platform/logging.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

#include "wlr-foreign-toplevel-management-unstable-v1-client.h"
#include <wayland-client.h>

#include <algorithm>

namespace {
// Version 3 adds the parent event, which is all this class ignores beyond version 1.
constexpr uint32_t managerVersion = 3;
}

void ToplevelWindows::ManagerDeleter::operator()(zwlr_foreign_toplevel_manager_v1 *manager) const
{
    // The compositor sends no more windows after "stop"; the object itself
    // is only ours to free.
    zwlr_foreign_toplevel_manager_v1_stop(manager);
    zwlr_foreign_toplevel_manager_v1_destroy(manager);
}

void ToplevelWindows::HandleDeleter::operator()(zwlr_foreign_toplevel_handle_v1 *handle) const
{
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
}

ToplevelWindows::ToplevelWindows(WaylandConnection &wayland)
    : m_wayland(wayland)
    , m_ownAppIds(ownAppIds())
{
    if (!wayland.display() || !wayland.seat()) {
        m_failure = wayland.failure();
        return;
    }
    if (!wayland.offered(zwlr_foreign_toplevel_manager_v1_interface)) {
        m_failure = ToplevelWindows::tr("The Wayland compositor is not sway and offers no list of windows (the "
                                        "wlroots foreign-toplevel protocol), so Kodalin cannot find and activate "
                                        "another program's window.");
        return;
    }
    m_manager.reset(static_cast<zwlr_foreign_toplevel_manager_v1 *>(
        wayland.bind(zwlr_foreign_toplevel_manager_v1_interface, managerVersion)));
    static const zwlr_foreign_toplevel_manager_v1_listener listener = {&ToplevelWindows::onToplevel,
                                                                        &ToplevelWindows::onFinished};
    zwlr_foreign_toplevel_manager_v1_add_listener(m_manager.get(), &listener, this);
    // The compositor answers the bind with every window and its state.
    if (!m_wayland.roundtrip())
        m_failure = m_wayland.failure();
}

ToplevelWindows::~ToplevelWindows()
{
    m_toplevels.clear();
    m_manager.reset();
    m_wayland.flush();
}

QString ToplevelWindows::failure() const
{
    return m_failure;
}

QString ToplevelWindows::describe(const Window &window) const
{
    return ToplevelWindows::tr("\"%1\" (Wayland window %2)").arg(window.caption).arg(window.id);
}

QStringList ToplevelWindows::ownAppIds()
{
    // As Qt's Wayland plugin names us: the desktop file's name, else the
    // program file's, after the reversed organization domain if one is set.
    QStringList ids;
    QString desktopFile = QGuiApplication::desktopFileName();
    if (desktopFile.endsWith(QLatin1String(".desktop")))
        desktopFile.chop(8);
    if (!desktopFile.isEmpty())
        ids.append(desktopFile);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    QString qualified = program;
    for (const QString &part : QCoreApplication::organizationDomain().split(u'.', Qt::SkipEmptyParts))
        qualified.prepend(part + u'.');
    ids << qualified << program;
    // Under XWayland the window class, which Qt's xcb plugin takes from the application name.
    QString name = QCoreApplication::applicationName();
    ids.append(name);
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    ids.append(name);
    ids.removeDuplicates();
    ids.removeAll(QString());
    return ids;
}

bool ToplevelWindows::isOwn(const Toplevel &toplevel) const
{
    if (!m_ownAppIds.contains(toplevel.appId))
        return false;
    // Another copy of Kodalin has the same app id but not our windows' titles.
    // Qt may add the application's display name after a dash, or show the
    // application's name for a window without a title.
    for (const QWindow *own : QGuiApplication::topLevelWindows()) {
        const QString title = own->title().isEmpty() ? QCoreApplication::applicationName() : own->title();
        if (toplevel.title == title || toplevel.title.startsWith(title + QStringLiteral(" \u2014 ")))
            return true;
    }
    return false;
}

CompositorWindows::Window ToplevelWindows::listed(const Toplevel &toplevel) const
{
    return {toplevel.id, toplevel.title, isOwn(toplevel), toplevel.activated};
}

ToplevelWindows::Toplevel *ToplevelWindows::find(const zwlr_foreign_toplevel_handle_v1 *handle)
{
    for (const std::unique_ptr<Toplevel> &toplevel : m_toplevels) {
        if (toplevel->handle.get() == handle)
            return toplevel.get();
    }
    return nullptr;
}

ToplevelWindows::Toplevel *ToplevelWindows::find(WindowId window)
{
    for (const std::unique_ptr<Toplevel> &toplevel : m_toplevels) {
        if (toplevel->id == window && toplevel->known)
            return toplevel.get();
    }
    return nullptr;
}

void ToplevelWindows::onToplevel(void *data, zwlr_foreign_toplevel_manager_v1 *,
                                 zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *self = static_cast<ToplevelWindows *>(data);
    static const zwlr_foreign_toplevel_handle_v1_listener listener = {
        &ToplevelWindows::onTitle,
        &ToplevelWindows::onAppId,
        [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {}, // output_enter
        [](void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {}, // output_leave
        &ToplevelWindows::onState,
        &ToplevelWindows::onDone,
        &ToplevelWindows::onClosed,
        [](void *, zwlr_foreign_toplevel_handle_v1 *, zwlr_foreign_toplevel_handle_v1 *) {}, // parent
    };
    auto toplevel = std::make_unique<Toplevel>();
    toplevel->handle.reset(handle);
    toplevel->id = ++self->m_lastId;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, self);
    self->m_toplevels.push_back(std::move(toplevel));
}

void ToplevelWindows::onFinished(void *data, zwlr_foreign_toplevel_manager_v1 *)
{
    auto *self = static_cast<ToplevelWindows *>(data);
    self->m_failure = ToplevelWindows::tr("The Wayland compositor stopped telling Kodalin about its windows.");
    qCWarning(lcDesktop, "%s", qPrintable(self->m_failure));
    // The compositor has let go of it: no "stop" any more.
    zwlr_foreign_toplevel_manager_v1_destroy(self->m_manager.release());
}

void ToplevelWindows::onTitle(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *title)
{
    if (Toplevel *toplevel = static_cast<ToplevelWindows *>(data)->find(handle))
        toplevel->pendingTitle = QString::fromUtf8(title);
}

void ToplevelWindows::onAppId(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *appId)
{
    if (Toplevel *toplevel = static_cast<ToplevelWindows *>(data)->find(handle))
        toplevel->pendingAppId = QString::fromUtf8(appId);
}

void ToplevelWindows::onState(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_array *states)
{
    Toplevel *toplevel = static_cast<ToplevelWindows *>(data)->find(handle);
    if (!toplevel)
        return;
    const auto *begin = static_cast<const uint32_t *>(states->data);
    const uint32_t *end = begin + states->size / sizeof(uint32_t);
    toplevel->pendingActivated
        = std::find(begin, end, uint32_t(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED)) != end;
}

void ToplevelWindows::onDone(void *data, zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *self = static_cast<ToplevelWindows *>(data);
    Toplevel *toplevel = self->find(handle);
    if (!toplevel)
        return;
    const bool gotFocus = toplevel->pendingActivated && !toplevel->activated;
    toplevel->title = toplevel->pendingTitle;
    toplevel->appId = toplevel->pendingAppId;
    toplevel->activated = toplevel->pendingActivated;
    toplevel->known = true;
    if (gotFocus) {
        toplevel->focusOrder = ++self->m_focusCount;
        if (self->m_onFocus)
            self->m_onFocus(self->listed(*toplevel));
    }
}

void ToplevelWindows::onClosed(void *data, zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *self = static_cast<ToplevelWindows *>(data);
    // Destroys the handle, which nothing uses any more.
    self->m_toplevels.erase(std::remove_if(self->m_toplevels.begin(), self->m_toplevels.end(),
                                           [handle](const std::unique_ptr<Toplevel> &toplevel) {
                                               return toplevel->handle.get() == handle;
                                           }),
                            self->m_toplevels.end());
}

std::optional<QList<CompositorWindows::Window>> ToplevelWindows::windows(QString *why)
{
    // Whatever changed comes in before the answer.
    if (m_failure.isEmpty() && !m_wayland.roundtrip())
        m_failure = m_wayland.failure();
    if (!m_failure.isEmpty()) {
        *why = m_failure;
        return std::nullopt;
    }
    std::vector<const Toplevel *> known;
    for (const std::unique_ptr<Toplevel> &toplevel : m_toplevels) {
        if (toplevel->known)
            known.push_back(toplevel.get());
    }
    // Most recently activated first; those never activated since we look, in the order they came.
    std::stable_sort(known.begin(), known.end(),
                     [](const Toplevel *a, const Toplevel *b) { return a->focusOrder > b->focusOrder; });
    QList<Window> windows;
    for (const Toplevel *toplevel : known)
        windows.append(listed(*toplevel));
    return windows;
}

QString ToplevelWindows::focus(const Window &window)
{
    if (!m_failure.isEmpty())
        return m_failure;
    Toplevel *toplevel = find(window.id);
    if (!toplevel)
        return ToplevelWindows::tr("The window %1 has been closed.").arg(describe(window));
    zwlr_foreign_toplevel_handle_v1_activate(toplevel->handle.get(), m_wayland.seat());
    if (!m_wayland.flush()) {
        return ToplevelWindows::tr("The Wayland compositor did not take the request to activate the window %1: %2")
            .arg(describe(window), m_wayland.failure());
    }
    return {};
}

bool ToplevelWindows::focusOwnWindow(WindowId qtWindow)
{
    const QWindow *own = ownQtWindow(qtWindow);
    if (!own || !m_failure.isEmpty())
        return false;
    // A window the compositor has not listed yet gets the focus as a new
    // window does.
    for (const std::unique_ptr<Toplevel> &toplevel : m_toplevels) {
        if (toplevel->known && isOwn(*toplevel) && toplevel->title == own->title())
            return focus(listed(*toplevel)).isEmpty();
    }
    return false;
}

bool ToplevelWindows::close(WindowId window)
{
    Toplevel *toplevel = m_failure.isEmpty() ? find(window) : nullptr;
    if (!toplevel)
        return false;
    zwlr_foreign_toplevel_handle_v1_close(toplevel->handle.get());
    return m_wayland.flush();
}
