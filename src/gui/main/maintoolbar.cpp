// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/maintoolbar.h"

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
    QStyle::StandardPixmap icon;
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
        {QT_TR_NOOP("Close"), "Misc201", QT_TR_NOOP("Close "), Always, QStyle::SP_DialogCloseButton},
        {nullptr, "seperator", nullptr, Always, QStyle::SP_CustomBase},
        {QT_TR_NOOP("Setgs"), "Wrench", QT_TR_NOOP("Save Settings (Tab Names, etc)"),
         Text, QStyle::SP_FileDialogDetailedView},
        {QT_TR_NOOP("Text"), "Note12", QT_TR_NOOP("Save Text Changes"), Text, QStyle::SP_DialogSaveButton},
        {QT_TR_NOOP("Save All"), "SaveAll", QT_TR_NOOP("Save Both Settings and Text"), Text, QStyle::SP_DriveFDIcon},
        {nullptr, "", nullptr, Text, QStyle::SP_CustomBase},
        {QT_TR_NOOP("Undo "), "Undo", QT_TR_NOOP("Undo Delete"), Text, QStyle::SP_ArrowBack},
        {QT_TR_NOOP("Sel All"), "SelAll", QT_TR_NOOP("Select All Text"), Text, QStyle::SP_FileDialogListView},
        {QT_TR_NOOP("Copy"), "Copy", QT_TR_NOOP("Copy From Text Area"), Text, QStyle::SP_FileDialogContentsView},
        {QT_TR_NOOP("Cut"), "Cut", QT_TR_NOOP("Cut From Text Area"), Text, QStyle::SP_TrashIcon},
        {QT_TR_NOOP("Paste"), "Paste", QT_TR_NOOP("Paste To Text Area"), Text, QStyle::SP_FileDialogToParent},
        {nullptr, "", nullptr, Text, QStyle::SP_CustomBase},
        {QT_TR_NOOP("Print"), "Print", QT_TR_NOOP("Print"), Always, QStyle::SP_FileIcon},
        {nullptr, "", nullptr, Always, QStyle::SP_CustomBase},
        {QT_TR_NOOP("Help"), "Help", QT_TR_NOOP("Help"), Database, QStyle::SP_MessageBoxQuestion},
        {nullptr, "", nullptr, Database, QStyle::SP_CustomBase},
        {QT_TR_NOOP("Undo"), "Cancel", QT_TR_NOOP("Undo Database Record Changes"),
         Database, QStyle::SP_DialogCancelButton},
        {QT_TR_NOOP("Find"), "Find", QT_TR_NOOP("Database Find"), Database, QStyle::SP_FileDialogContentsView},
        {QT_TR_NOOP("Add New"), "AddNew", QT_TR_NOOP("Add New Database Record"),
         Database, QStyle::SP_FileDialogNewFolder},
        {QT_TR_NOOP("Delete"), "Delete", QT_TR_NOOP("Delete Database Record"), Database, QStyle::SP_TrashIcon},
        {QT_TR_NOOP("Save"), "Save", QT_TR_NOOP("Save Database"), Database, QStyle::SP_DialogSaveButton},
        {nullptr, "", nullptr, Database, QStyle::SP_CustomBase},
        {nullptr, "", nullptr, Database, QStyle::SP_CustomBase},
        {QT_TR_NOOP("First"), "First", QT_TR_NOOP("Finds First Record in the Found Set"),
         Database, QStyle::SP_MediaSkipBackward},
        {QT_TR_NOOP("Pre"), "Pre", QT_TR_NOOP("Finds the Previous Record in the Found Set"),
         Database, QStyle::SP_MediaSeekBackward},
        {QT_TR_NOOP("Next"), "Next", QT_TR_NOOP("Finds the Next Record in the Found Set"),
         Database, QStyle::SP_MediaSeekForward},
        {QT_TR_NOOP("Last"), "Last", QT_TR_NOOP("Finds the Last Record in the Found Set"),
         Database, QStyle::SP_MediaSkipForward},
    };
    for (const Button &b : buttons) {
        QAction *action = nullptr;
        if (b.caption) {
            action = addAction(style()->standardIcon(b.icon), tr(b.caption));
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
