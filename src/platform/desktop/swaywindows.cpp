// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/swaywindows.h"

#include "platform/desktop/swayipc.h"
#include "platform/logging.h"

#include <QGuiApplication>
#include <QWindow>

namespace {
// How long sway may take to answer over its IPC socket.
constexpr int ipcTimeoutMs = 2000;
}

SwayWindows::SwayWindows()
{
    const QString socket = qEnvironmentVariable("SWAYSOCK");
    if (socket.isEmpty()) {
        m_failure = SwayWindows::tr("This Wayland session has no sway IPC socket (SWAYSOCK is not set), through "
                                    "which Kodalin finds and activates windows.");
        return;
    }
    m_ipc = std::make_unique<SwayIpc>(socket, ipcTimeoutMs);
    if (!m_ipc->request(SwayIpc::GetVersion)) {
        m_failure = m_ipc->failure();
        return;
    }
    m_ipc->subscribe({QStringLiteral("window")},
                     [this](quint32 type, const QJsonObject &event) { onEvent(type, event); });
}

SwayWindows::~SwayWindows() = default;

QString SwayWindows::describe(const Window &window) const
{
    return SwayWindows::tr("\"%1\" (sway container %2)").arg(window.caption).arg(window.id);
}

CompositorWindows::Window SwayWindows::listed(const SwayTree::Window &window) const
{
    return {window.id, window.caption, window.pid == QCoreApplication::applicationPid(), window.focused};
}

std::optional<QList<CompositorWindows::Window>> SwayWindows::windows(QString *why)
{
    if (!m_failure.isEmpty()) {
        *why = m_failure;
        return std::nullopt;
    }
    const std::optional<QJsonDocument> tree = m_ipc->request(SwayIpc::GetTree);
    if (!tree) {
        *why = m_ipc->failure();
        return std::nullopt;
    }
    QList<Window> windows;
    for (const SwayTree::Window &window : SwayTree::windows(tree->object()))
        windows.append(listed(window));
    return windows;
}

void SwayWindows::onEvent(quint32 type, const QJsonObject &event)
{
    if (type != SwayIpc::WindowEvent)
        return;
    const QString change = event.value(QLatin1String("change")).toString();
    const SwayTree::Window window = SwayTree::window(event.value(QLatin1String("container")).toObject());
    if (change == QLatin1String("focus")) {
        if (m_onFocus)
            m_onFocus(listed(window));
    } else if (change == QLatin1String("new") || change == QLatin1String("title")) {
        for (qsizetype i = 0; i < m_stickyPending.size(); ++i) {
            if (isWindowOf(window, m_stickyPending[i])) {
                makeSticky(window.id, m_stickyPending.takeAt(i).all);
                break;
            }
        }
    }
}

QString SwayWindows::focus(const Window &window)
{
    // sway focuses at once (switching to the window's workspace, showing it
    // from the scratchpad); its answer comes after.
    const QString refused = m_failure.isEmpty() ? m_ipc->command(QStringLiteral("[con_id=%1] focus").arg(window.id))
                                                : m_failure;
    if (refused.isEmpty())
        return {};
    return SwayWindows::tr("sway did not activate the window %1: %2").arg(describe(window), refused);
}

bool SwayWindows::close(WindowId window)
{
    // sway's "kill" asks the program to close the window, as its close box would.
    return window && m_failure.isEmpty() && m_ipc->command(QStringLiteral("[con_id=%1] kill").arg(window)).isEmpty();
}

bool SwayWindows::isWindowOf(const SwayTree::Window &listed, const StickyRequest &request) const
{
    if (listed.pid != QCoreApplication::applicationPid())
        return false;
    return listed.x11Window ? listed.x11Window == request.qtWindow : listed.caption == request.title;
}

bool SwayWindows::makeSticky(WindowId window, bool all)
{
    // sway keeps only floating windows on every workspace ("sticky"); the bar is one.
    const QLatin1String state = all ? QLatin1String("enable") : QLatin1String("disable");
    const QString refused = m_ipc->command(QStringLiteral("[con_id=%1] sticky %2").arg(window).arg(state));
    if (!refused.isEmpty())
        qCWarning(lcDesktop, "sway did not change the workspaces of window %llu: %s", window, qPrintable(refused));
    return refused.isEmpty();
}

bool SwayWindows::setOnAllWorkspaces(WindowId qtWindow, bool all)
{
    if (!qtWindow || !m_failure.isEmpty())
        return false;
    StickyRequest request{qtWindow, {}, all};
    for (QWindow *own : QGuiApplication::topLevelWindows()) {
        if (own->handle() && own->winId() == qtWindow)
            request.title = own->title();
    }
    m_stickyPending.removeIf([qtWindow](const StickyRequest &pending) { return pending.qtWindow == qtWindow; });
    const std::optional<QJsonDocument> tree = m_ipc->request(SwayIpc::GetTree);
    if (!tree)
        return false; // logged by the IPC
    for (const SwayTree::Window &listed : SwayTree::windows(tree->object())) {
        if (isWindowOf(listed, request))
            return makeSticky(listed.id, all);
    }
    // Just shown: sway reports it in a moment.
    m_stickyPending.append(request);
    return true;
}
