// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar and the pop-up menu of its text boxes. Entries
// are found by their names (mnusavetabs, mnueditcut, ...).
class MainMenus : public QObject
{
    Q_OBJECT
public:
    MainMenus(QMenuBar *bar, QWidget *window);

    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    QMenu *popup() const { return m_popup; }

private:
    struct Entry
    {
        const char *caption; // nullptr: separator
        const char *name;
        const char *shortcut;
        const char *icon = nullptr; // standard freedesktop name
    };
    QMenu *addMenu(QMenuBar *bar, const QString &caption, const QString &name, std::initializer_list<Entry> entries);
    void addEntries(QMenu *menu, std::initializer_list<Entry> entries);

    QWidget *m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QMenu *m_popup;
};
