// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/maintoolbar.h"

#include "gui/main/themeicons.h"

#include <QAction>
#include <QApplication>
#include <QStyle>

namespace {
struct Button
{
    const char *caption; // nullptr: separator
    const char *key;
    const char *toolTip;
    MainToolbar::Group group;
    const char *icon; // the standard freedesktop name
};

// Buttons 7..11 and 13.
bool inEditGroup(int number)
{
    return (number >= 7 && number <= 11) || number == 13;
}
} // namespace

MainToolbar::MainToolbar(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar2"));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setMovable(false);
    // Captions (the toolbar shows them under the icons), keys and tooltips.
    static const Button buttons[] = {
        {QT_TR_NOOP("Close"), "Misc201", QT_TR_NOOP("Close "), Always, "window-close"},
        {nullptr, "seperator", nullptr, Always, nullptr},
        {QT_TR_NOOP("Setgs"), "Wrench", QT_TR_NOOP("Save Settings (Tab Names, etc)"),
         Text, "preferences-system"},
        {QT_TR_NOOP("Text"), "Note12", QT_TR_NOOP("Save Text Changes"), Text, "document-save"},
        {QT_TR_NOOP("Save All"), "SaveAll", QT_TR_NOOP("Save Both Settings and Text"), Text, "document-save-all"},
        {nullptr, "", nullptr, Text, nullptr},
        {QT_TR_NOOP("Undo "), "Undo", QT_TR_NOOP("Undo Delete"), Text, "edit-undo"},
        {QT_TR_NOOP("Sel All"), "SelAll", QT_TR_NOOP("Select All Text"), Text, "edit-select-all"},
        {QT_TR_NOOP("Copy"), "Copy", QT_TR_NOOP("Copy From Text Area"), Text, "edit-copy"},
        {QT_TR_NOOP("Cut"), "Cut", QT_TR_NOOP("Cut From Text Area"), Text, "edit-cut"},
        {QT_TR_NOOP("Paste"), "Paste", QT_TR_NOOP("Paste To Text Area"), Text, "edit-paste"},
        {nullptr, "", nullptr, Text, nullptr},
        {QT_TR_NOOP("Print"), "Print", QT_TR_NOOP("Print"), Always, "document-print"},
        {nullptr, "", nullptr, Always, nullptr},
        {QT_TR_NOOP("Help"), "Help", QT_TR_NOOP("Help"), Database, "help-contents"},
        {nullptr, "", nullptr, Database, nullptr},
        {QT_TR_NOOP("Undo"), "Cancel", QT_TR_NOOP("Undo Database Record Changes"),
         Database, "document-revert"},
        {QT_TR_NOOP("Find"), "Find", QT_TR_NOOP("Database Find"), Database, "edit-find"},
        {QT_TR_NOOP("Add New"), "AddNew", QT_TR_NOOP("Add New Database Record"),
         Database, "list-add"},
        {QT_TR_NOOP("Delete"), "Delete", QT_TR_NOOP("Delete Database Record"), Database, "edit-delete"},
        {QT_TR_NOOP("Save"), "Save", QT_TR_NOOP("Save Database"), Database, "document-save"},
        {nullptr, "", nullptr, Database, nullptr},
        {nullptr, "", nullptr, Database, nullptr},
        {QT_TR_NOOP("First"), "First", QT_TR_NOOP("Finds First Record in the Found Set"),
         Database, "go-first"},
        {QT_TR_NOOP("Pre"), "Pre", QT_TR_NOOP("Finds the Previous Record in the Found Set"),
         Database, "go-previous"},
        {QT_TR_NOOP("Next"), "Next", QT_TR_NOOP("Finds the Next Record in the Found Set"),
         Database, "go-next"},
        {QT_TR_NOOP("Last"), "Last", QT_TR_NOOP("Finds the Last Record in the Found Set"),
         Database, "go-last"},
    };
    for (const Button &b : buttons) {
        QAction *action = nullptr;
        if (b.caption) {
            action = addAction(ThemeIcons::icon(QString::fromLatin1(b.icon)), tr(b.caption));
            action->setToolTip(tr(b.toolTip));
            action->setObjectName(QString::fromLatin1(b.key));
            const QString key = QString::fromLatin1(b.key);
            connect(action, &QAction::triggered, this, [this, key] { Q_EMIT buttonClicked(key); });
        } else {
            action = addSeparator();
        }
        action->setData(QString::fromLatin1(b.key));
        m_buttons.append(action);
        m_groups.append(b.group);
    }
    showDatabaseGroup(false);
}

QAction *MainToolbar::buttonByKey(const QString &key) const
{
    for (QAction *action : m_buttons)
        if (!action->isSeparator() && action->data().toString() == key)
            return action;
    return nullptr;
}

void MainToolbar::showDatabaseGroup(bool database)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_groups.at(i) == Text)
            m_buttons.at(i)->setVisible(!database);
        else if (m_groups.at(i) == Database)
            m_buttons.at(i)->setVisible(database);
    }
}

void MainToolbar::setEditEnabled(bool enabled)
{
    for (int number = 1; number <= count(); ++number)
        if (inEditGroup(number))
            button(number)->setEnabled(enabled);
}
