// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/swaytree.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// What sway answers GET_TREE with, cut to the fields that count: two
// workspaces on an output, a split container, a floating XWayland window and
// one in the scratchpad; workspace 2 was focused last, in it the floating one,
// which sway gave a title bar and a border.
const char tree[] = R"({
  "id": 1, "type": "root", "name": "root", "focus": [3, 2147483647],
  "nodes": [
    {"id": 2147483647, "type": "output", "name": "__i3", "focus": [2147483646], "nodes": [
      {"id": 2147483646, "type": "workspace", "name": "__i3_scratch", "focus": [20], "nodes": [],
       "floating_nodes": [
         {"id": 20, "type": "floating_con", "name": "Scratch notes", "pid": 400, "shell": "xdg_shell",
          "app_id": "notes", "window": null, "focused": false, "nodes": [], "floating_nodes": [], "focus": []}]}]},
    {"id": 3, "type": "output", "name": "HEADLESS-1", "focus": [5, 4], "nodes": [
      {"id": 4, "type": "workspace", "name": "1", "focus": [10, 7], "floating_nodes": [], "nodes": [
        {"id": 7, "type": "con", "name": "Editor - main.cpp", "pid": 100, "shell": "xdg_shell", "app_id": "editor",
         "window": null, "focused": false, "nodes": [], "floating_nodes": [], "focus": []},
        {"id": 10, "type": "con", "name": null, "layout": "splitv", "focus": [12, 11], "floating_nodes": [],
         "nodes": [
           {"id": 11, "type": "con", "name": "Terminal", "pid": 101, "shell": "xdg_shell", "app_id": "foot",
            "window": null, "focused": false, "nodes": [], "floating_nodes": [], "focus": []},
           {"id": 12, "type": "con", "name": "", "pid": 102, "shell": "xdg_shell", "app_id": "blank",
            "window": null, "focused": false, "nodes": [], "floating_nodes": [], "focus": []}]}]},
      {"id": 5, "type": "workspace", "name": "2", "focus": [15, 14], "nodes": [
        {"id": 14, "type": "con", "name": "Browser", "pid": 200, "shell": "xdg_shell", "app_id": "browser",
         "window": null, "focused": false, "nodes": [], "floating_nodes": [], "focus": []}],
       "floating_nodes": [
        {"id": 15, "type": "floating_con", "name": "Project1 - Microsoft Visual Basic [Design]", "pid": 300,
         "shell": "xwayland", "window": 4194310, "focused": true, "nodes": [], "floating_nodes": [], "focus": [],
         "rect": {"x": 300, "y": 200, "width": 404, "height": 327},
         "window_rect": {"x": 2, "y": 25, "width": 400, "height": 300}}]}]}]
})";

QJsonObject root()
{
    return QJsonDocument::fromJson(tree).object();
}

}

class TestSwayTree : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listsWindowsMostRecentlyFocusedFirst();
    void readsTheFields();
    void findsTheFocusedWindow();
    void emptyTreeHasNoWindows();
};

void TestSwayTree::listsWindowsMostRecentlyFocusedFirst()
{
    QList<WindowId> ids;
    for (const SwayTree::Window &window : SwayTree::windows(root()))
        ids.append(window.id);
    // Workspace 2 (floating window, then the tiled one), workspace 1 (the
    // split container before the editor, inside it 12 before 11), then the
    // scratchpad's output, focused least recently.
    QCOMPARE(ids, (QList<WindowId>{15, 14, 12, 11, 7, 20}));
}

void TestSwayTree::readsTheFields()
{
    const QList<SwayTree::Window> windows = SwayTree::windows(root());
    QCOMPARE(windows.first().caption, QStringLiteral("Project1 - Microsoft Visual Basic [Design]"));
    QCOMPARE(windows.first().pid, qint64(300));
    QCOMPARE(windows.first().x11Window, WindowId(4194310));
    QVERIFY(windows.first().focused);
    QCOMPARE(windows.first().position, QPoint(300, 200)); // with sway's title bar and border
    QCOMPARE(windows.at(1).x11Window, WindowId(0)); // native
    QCOMPARE(windows.at(2).caption, QString());       // untitled
}

void TestSwayTree::findsTheFocusedWindow()
{
    QCOMPARE(SwayTree::focused(root()).id, WindowId(15));
    const QByteArray unfocused = QByteArray(tree).replace("\"focused\": true", "\"focused\": false");
    const QJsonObject nothingFocused = QJsonDocument::fromJson(unfocused).object();
    QCOMPARE(SwayTree::focused(nothingFocused).id, WindowId(0));
}

void TestSwayTree::emptyTreeHasNoWindows()
{
    QVERIFY(SwayTree::windows(QJsonObject()).isEmpty());
    QVERIFY(SwayTree::windows(QJsonDocument::fromJson(R"({"id": 1, "type": "root", "nodes": []})").object()).isEmpty());
}

QTEST_GUILESS_MAIN(TestSwayTree)
#include "test_swaytree.moc"
