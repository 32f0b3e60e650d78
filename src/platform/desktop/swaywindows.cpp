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

bool SwayWindows::isOwn(const SwayTree::Window &window)
{
    return window.pid == QCoreApplication::applicationPid();
}

CompositorWindows::Window SwayWindows::listed(const SwayTree::Window &window) const
{
    return {window.id, window.caption, isOwn(window), window.focused};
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
        // In the order asked for: placed before being focused, say.
        for (qsizetype i = 0; i < m_pending.size();) {
            if (isWindowOf(window, m_pending.at(i)))
                runFor(window.id, m_pending.takeAt(i).command);
            else
                ++i;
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

bool SwayWindows::isWindowOf(const SwayTree::Window &listed, const OwnWindowRequest &request) const
{
    if (!isOwn(listed))
        return false;
    return listed.x11Window ? listed.x11Window == request.qtWindow : listed.caption == request.title;
}

std::optional<SwayTree::Window> SwayWindows::containerOf(WindowId qtWindow)
{
    const QWindow *own = ownQtWindow(qtWindow);
    if (!own || !m_failure.isEmpty())
        return std::nullopt;
    const std::optional<QJsonDocument> tree = m_ipc->request(SwayIpc::GetTree);
    if (!tree)
        return std::nullopt; // logged by the IPC
    const OwnWindowRequest request{qtWindow, own->title(), {}};
    // Of two of ours with the same title (a picker gone and the one just
    // shown, while sway still lists the first), the newer: sway numbers its
    // containers upwards.
    SwayTree::Window found;
    for (const SwayTree::Window &listed : SwayTree::windows(tree->object())) {
        if (isWindowOf(listed, request) && listed.id > found.id)
            found = listed;
    }
    return found;
}

bool SwayWindows::runFor(WindowId container, const QString &command)
{
    const QString refused = m_ipc->command(QStringLiteral("[con_id=%1] %2").arg(container).arg(command));
    if (!refused.isEmpty())
        qCWarning(lcDesktop, "sway refused \"%s\" for Kodalin's window %llu: %s", qPrintable(command), container,
                  qPrintable(refused));
    return refused.isEmpty();
}

bool SwayWindows::commandOwnWindow(WindowId qtWindow, const QString &command)
{
    const QWindow *own = ownQtWindow(qtWindow);
    if (!own || !m_failure.isEmpty())
        return false;
    const QString kind = command.section(u' ', 0, 0);
    m_pending.removeIf([&](const OwnWindowRequest &pending) {
        return pending.qtWindow == qtWindow && pending.command.section(u' ', 0, 0) == kind;
    });
    const std::optional<SwayTree::Window> container = containerOf(qtWindow);
    if (!container)
        return false;
    if (container->id)
        return runFor(container->id, command);
    // Just shown: sway reports it in a moment.
    m_pending.append({qtWindow, own->title(), command});
    return true;
}

bool SwayWindows::focusOwnWindow(WindowId qtWindow)
{
    return commandOwnWindow(qtWindow, QStringLiteral("focus"));
}

bool SwayWindows::setOnAllWorkspaces(WindowId qtWindow, bool all)
{
    // sway keeps only floating windows on every workspace ("sticky"); the bar is one.
    return commandOwnWindow(qtWindow, all ? QStringLiteral("sticky enable") : QStringLiteral("sticky disable"));
}

bool SwayWindows::placeOwnWindow(WindowId qtWindow, std::optional<QPoint> topLeft)
{
    // The corner is the container's, sway's border included, as Qt's move()
    // places a window's frame. Without a position: where the pointer is, as
    // sway knows it; a Wayland program learns where the pointer is only
    // while it is over one of its windows.
    const QString where = topLeft ? QStringLiteral("absolute position %1 %2").arg(topLeft->x()).arg(topLeft->y())
                                  : QStringLiteral("position cursor");
    return commandOwnWindow(qtWindow, QStringLiteral("floating enable, move %1").arg(where));
}

std::optional<QPoint> SwayWindows::ownWindowPosition(WindowId qtWindow)
{
    const std::optional<SwayTree::Window> container = containerOf(qtWindow);
    if (container && container->id)
        return container->position;
    return std::nullopt;
}
