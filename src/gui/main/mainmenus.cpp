// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/mainmenus.h"

#include "gui/main/themeicons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

MainMenus::MainMenus(QMenuBar *bar, QWidget *window)
    : QObject(window)
    , m_window(window)
{
    addMenu(bar, tr("&File"), QStringLiteral("mnuFile"),
            {{QT_TR_NOOP("&Activate AutoOpen"), "mnuopen", "Ctrl+Shift+F2", "system-run"},
             {QT_TR_NOOP("Save &Settings"), "mnusavetabs", "Ctrl+S", "preferences-system"},
             {QT_TR_NOOP("Save Te&xt"), "mnufilesave", "Ctrl+T", "document-save"},
             {QT_TR_NOOP("Save Both"), "mnuSaveBoth", "Ctrl+B", "document-save-all"},
             {nullptr, "mnufilesep2", nullptr},
             {QT_TR_NOOP("&Print"), "mnufileprint", "Ctrl+P", "document-print"},
             {nullptr, "mnufilesep1", nullptr},
             {QT_TR_NOOP("&Close"), "mnufileclose", "Ctrl+W", "window-close"}});
    addMenu(bar, tr("&Edit"), QStringLiteral("mnuedit"),
            {{QT_TR_NOOP("&Undo"), "mnueditundo", "Ctrl+Z", "edit-undo"},
             {QT_TR_NOOP("&Cut"), "mnueditcut", "Ctrl+X", "edit-cut"},
             {QT_TR_NOOP("Co&py"), "mnueditcopy", "Ctrl+C", "edit-copy"},
             {QT_TR_NOOP("&Paste"), "mnueditpaste", "Ctrl+V", "edit-paste"},
             {QT_TR_NOOP("&Select All"), "mnueditselall", "Ctrl+A", "edit-select-all"},
             {nullptr, "mnueditsep1", nullptr},
             {QT_TR_NOOP("&Auto Insert"), "mnueditauto", "Ctrl+M", "insert-text"}});
    QMenu *data = addMenu(bar, tr("&DataBase"), QStringLiteral("mnuData"),
                          {{QT_TR_NOOP("&Undo"), "mnuDataUndo", nullptr, "document-revert"},
                           {QT_TR_NOOP("Find Record"), "mnuDataFind", nullptr, "edit-find"},
                           {QT_TR_NOOP("&Add Record"), "mnuDataAdd", nullptr, "list-add"},
                           {QT_TR_NOOP("&Delete Record"), "mnuDataDelete", nullptr, "edit-delete"},
                           {QT_TR_NOOP("&Save Record"), "mnuDataSave", nullptr, "document-save"}});
    QMenu *maintenance = data->addMenu(tr("Database &Maintaince"));
    maintenance->setObjectName(QStringLiteral("mnuDataMaint"));
    m_menus.insert(maintenance->objectName(), maintenance);
    m_actions.insert(maintenance->objectName(), maintenance->menuAction());
    addEntries(maintenance, {{QT_TR_NOOP("&Back Up Database"), "mnuDataBackUp", nullptr},
                             {QT_TR_NOOP("&Last Back-up Date"), "mnuLastBackup", nullptr},
                             {nullptr, "mnuDataMaintSep", nullptr},
                             {QT_TR_NOOP("&Selection and Maintenance..."), "mnuDataMaintDialog", nullptr},
                             {QT_TR_NOOP("As&k at Start"), "mnuAskAtStart", nullptr}});
    m_actions.value(QStringLiteral("mnuAskAtStart"))->setCheckable(true);
    data->setEnabled(false);
    m_actions.value(QStringLiteral("mnuDataDelete"))->setEnabled(false);
    m_actions.value(QStringLiteral("mnuDataSave"))->setEnabled(false);

    addMenu(bar, tr("&Help") + QString(18, QLatin1Char(' ')), QStringLiteral("mnuhelp"),
            {{QT_TR_NOOP("&Contents"), "mnucontents", "F1", "help-contents"},
             {QT_TR_NOOP("&Index"), "mnuindex", "F2", "help-browser"},
             {nullptr, "mnuhelpsep1", nullptr},
             {QT_TR_NOOP("&Orvane WEB"), "mnuorvanehomeweb", "F4", "go-home"},
             {QT_TR_NOOP("&FAQ WEB Page"), "mnufaq", "Shift+F1", "help-faq"},
             {nullptr, "mnuwebsep", nullptr},
             {QT_TR_NOOP("Open &Notepad"), "mnunotebook", nullptr, "accessories-text-editor"},
             {nullptr, "mnuhelpsep3", nullptr},
             {QT_TR_NOOP("&About Kodalin"), "mnuabout", "F3", "help-about"}});

    // Opened only by the right mouse button in a text box.
    m_popup = new QMenu(QStringLiteral("poopup"), window);
    m_popup->setObjectName(QStringLiteral("popup"));
    m_menus.insert(m_popup->objectName(), m_popup);
    addEntries(m_popup, {{QT_TR_NOOP("Undo"), "mnupopundo", nullptr, "edit-undo"},
                         {QT_TR_NOOP("Cut"), "mnupopcut", nullptr, "edit-cut"},
                         {QT_TR_NOOP("Copy"), "mnupopcopy", nullptr, "edit-copy"},
                         {QT_TR_NOOP("Paste"), "mnupoppaste", nullptr, "edit-paste"},
                         {QT_TR_NOOP("Select All"), "mnupopselall", nullptr, "edit-select-all"},
                         {nullptr, "mnupopsep", nullptr},
                         {QT_TR_NOOP("Auto Insertion"), "mnupopinsert", nullptr, "insert-text"},
                         {QT_TR_NOOP("Print"), "mnupopprint", nullptr, "document-print"}});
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
        QAction *action = entry.caption ? menu->addAction(tr(entry.caption)) : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.icon)
            action->setIcon(ThemeIcons::icon(QString::fromLatin1(entry.icon)));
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
