// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MainMenus::MainMenus(QMenuBar *bar, QWidget *window)
    : QObject(window)
    , m_window(window)
{
    addMenu(bar, QStringLiteral("&File"), QStringLiteral("mnuFile"),
            {{"&Activate AutoOpen", "mnuopen", "Ctrl+Shift+F2"},
             {"Save &Settings", "mnusavetabs", "Ctrl+S"},
             {"Save Te&xt", "mnufilesave", "Ctrl+T"},
             {"Save Both", "mnuSaveBoth", "Ctrl+B"},
             {nullptr, "mnufilesep2", nullptr},
             {"&Print", "mnufileprint", "Ctrl+P"},
             {nullptr, "mnufilesep1", nullptr},
             {"&Close", "mnufileclose", "Ctrl+W"}});
    addMenu(bar, QStringLiteral("&Edit"), QStringLiteral("mnuedit"),
            {{"&Undo", "mnueditundo", "Ctrl+Z"},
             {"&Cut", "mnueditcut", "Ctrl+X"},
             {"Co&py", "mnueditcopy", "Ctrl+C"},
             {"&Paste", "mnueditpaste", "Ctrl+V"},
             {"&Select All", "mnueditselall", "Ctrl+A"},
             {nullptr, "mnueditsep1", nullptr},
             {"&Auto Insert", "mnueditauto", "Ctrl+M"}});
    QMenu *data = addMenu(bar, QStringLiteral("&DataBase"), QStringLiteral("mnuData"),
                          {{"&Undo", "mnuDataUndo", nullptr},
                           {"Find Record", "mnuDataFind", nullptr},
                           {"&Add Record", "mnuDataAdd", nullptr},
                           {"&Delete Record", "mnuDataDelete", nullptr},
                           {"&Save Record", "mnuDataSave", nullptr}});
    QMenu *maintenance = data->addMenu(QStringLiteral("Database &Maintaince"));
    maintenance->setObjectName(QStringLiteral("mnuDataMaint"));
    m_menus.insert(maintenance->objectName(), maintenance);
    m_actions.insert(maintenance->objectName(), maintenance->menuAction());
    addEntries(maintenance, {{"&Back Up Database", "mnuDataBackUp", nullptr},
                             {"&Last Back-up Date", "mnuLastBackup", nullptr},
                             {nullptr, "mnuDataMaintSep", nullptr},
                             {"&Selection and Maintenance...", "mnuDataMaintDialog", nullptr},
                             {"As&k at Start", "mnuAskAtStart", nullptr}});
    m_actions.value(QStringLiteral("mnuAskAtStart"))->setCheckable(true);
    data->setEnabled(false);
    m_actions.value(QStringLiteral("mnuDataDelete"))->setEnabled(false);
    m_actions.value(QStringLiteral("mnuDataSave"))->setEnabled(false);

    addMenu(bar, QStringLiteral("&Help") + QString(18, QLatin1Char(' ')), QStringLiteral("mnuhelp"),
            {{"&Contents", "mnucontents", "F1"},
             {"&Index", "mnuindex", "F2"},
             {nullptr, "mnuhelpsep1", nullptr},
             {"&Orvane WEB", "mnuorvanehomeweb", "F4"},
             {"&FAQ WEB Page", "mnufaq", "Shift+F1"},
             {nullptr, "mnuwebsep", nullptr},
             {"Open &Notepad", "mnunotebook", nullptr},
             {nullptr, "mnuhelpsep3", nullptr},
             {"&About Kodalin", "mnuabout", "F3"}});

    // Opened only by the right mouse button in a text box.
    m_popup = new QMenu(QStringLiteral("poopup"), window);
    m_popup->setObjectName(QStringLiteral("popup"));
    m_menus.insert(m_popup->objectName(), m_popup);
    addEntries(m_popup, {{"Undo", "mnupopundo", nullptr},
                         {"Cut", "mnupopcut", nullptr},
                         {"Copy", "mnupopcopy", nullptr},
                         {"Paste", "mnupoppaste", nullptr},
                         {"Select All", "mnupopselall", nullptr},
                         {nullptr, "mnupopsep", nullptr},
                         {"Auto Insertion", "mnupopinsert", nullptr},
                         {"Print", "mnupopprint", nullptr}});
}

QMenu *MainMenus::addMenu(QMenuBar *bar, const QString &caption, const QString &name, std::initializer_list<Entry> entries)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus.insert(name, menu);
    addEntries(menu, entries);
    return menu;
}

void MainMenus::addEntries(QMenu *menu, std::initializer_list<Entry> entries)
{
    for (const Entry &entry : entries) {
        QAction *action = entry.caption ? menu->addAction(QString::fromUtf8(entry.caption)) : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            // Shortcuts work whichever control of the window has the focus.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        m_actions.insert(action->objectName(), action);
    }
}

QAction *MainMenus::action(const QString &name) const
{
    QAction *action = m_actions.value(name);
    Q_ASSERT_X(action, "MainMenus::action", qPrintable(name));
    return action;
}

QMenu *MainMenus::menu(const QString &name) const
{
    return m_menus.value(name);
}
