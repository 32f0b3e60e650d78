// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/swaytree.h"

#include <QJsonArray>

#include <algorithm>

namespace {

// The node's children (tiled and floating), in the order sway last focused them.
QList<QJsonObject> childrenByFocus(const QJsonObject &node)
{
    QList<QJsonObject> children;
    for (const char *key : {"nodes", "floating_nodes"}) {
        for (const QJsonValue &child : node.value(QLatin1String(key)).toArray())
            children.append(child.toObject());
    }
    const QJsonArray focus = node.value(QLatin1String("focus")).toArray();
    const auto rank = [&focus](const QJsonObject &child) {
        const QJsonValue id = child.value(QLatin1String("id"));
        for (qsizetype i = 0; i < focus.size(); ++i) {
            if (focus.at(i).toInteger() == id.toInteger())
                return i;
        }
        return focus.size(); // never focused: after the others, in layout order
    };
    std::stable_sort(children.begin(), children.end(),
                     [&rank](const QJsonObject &a, const QJsonObject &b) { return rank(a) < rank(b); });
    return children;
}

void collect(const QJsonObject &node, QList<SwayTree::Window> &windows)
{
    // Only the containers of programs' surfaces say which shell those use.
    if (node.contains(QLatin1String("shell")))
        windows.append(SwayTree::window(node));
    for (const QJsonObject &child : childrenByFocus(node))
        collect(child, windows);
}

}

SwayTree::Window SwayTree::window(const QJsonObject &node)
{
    Window window;
    window.id = static_cast<WindowId>(node.value(QLatin1String("id")).toInteger());
    window.caption = node.value(QLatin1String("name")).toString();
    window.pid = node.value(QLatin1String("pid")).toInteger();
    window.x11Window = static_cast<WindowId>(node.value(QLatin1String("window")).toInteger());
    window.focused = node.value(QLatin1String("focused")).toBool();
    const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
    window.position = QPoint(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt());
    return window;
}

QList<SwayTree::Window> SwayTree::windows(const QJsonObject &root)
{
    QList<Window> windows;
    collect(root, windows);
    return windows;
}

SwayTree::Window SwayTree::focused(const QJsonObject &root)
{
    for (const Window &window : windows(root)) {
        if (window.focused)
            return window;
    }
    return {};
}
