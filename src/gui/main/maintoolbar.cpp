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

const Button buttons[] = {
    {"Close", "Misc201", "Close ", MainToolbar::Always, QStyle::SP_DialogCloseButton},
    {nullptr, "seperator", nullptr, MainToolbar::Always, QStyle::SP_CustomBase},
    {"Setgs", "Wrench", "Save Settings (Tab Names, etc)", MainToolbar::Text, QStyle::SP_FileDialogDetailedView},
    {"Text", "Note12", "Save Text Changes", MainToolbar::Text, QStyle::SP_DialogSaveButton},
    {"Save All", "SaveAll", "Save Both Settings and Text", MainToolbar::Text, QStyle::SP_DriveFDIcon},
    {nullptr, "", nullptr, MainToolbar::Text, QStyle::SP_CustomBase},
    {"Undo ", "Undo", "Undo Delete", MainToolbar::Text, QStyle::SP_ArrowBack},
    {"Sel All", "SelAll", "Select All Text", MainToolbar::Text, QStyle::SP_FileDialogListView},
    {"Copy", "Copy", "Copy From Text Area", MainToolbar::Text, QStyle::SP_FileDialogContentsView},
    {"Cut", "Cut", "Cut From Text Area", MainToolbar::Text, QStyle::SP_TrashIcon},
    {"Paste", "Paste", "Paste To Text Area", MainToolbar::Text, QStyle::SP_FileDialogToParent},
    {nullptr, "", nullptr, MainToolbar::Text, QStyle::SP_CustomBase},
    {"Print", "Print", "Print", MainToolbar::Always, QStyle::SP_FileIcon},
    {nullptr, "", nullptr, MainToolbar::Always, QStyle::SP_CustomBase},
    {"Help", "Help", "Help", MainToolbar::Database, QStyle::SP_MessageBoxQuestion},
    {nullptr, "", nullptr, MainToolbar::Database, QStyle::SP_CustomBase},
    {"Undo", "Cancel", "Undo Database Record Changes", MainToolbar::Database, QStyle::SP_DialogCancelButton},
    {"Find", "Find", "Database Find", MainToolbar::Database, QStyle::SP_FileDialogContentsView},
    {"Add New", "AddNew", "Add New Database Record", MainToolbar::Database, QStyle::SP_FileDialogNewFolder},
    {"Delete", "Delete", "Delete Database Record", MainToolbar::Database, QStyle::SP_TrashIcon},
    {"Save", "Save", "Save Database", MainToolbar::Database, QStyle::SP_DialogSaveButton},
    {nullptr, "", nullptr, MainToolbar::Database, QStyle::SP_CustomBase},
    {nullptr, "", nullptr, MainToolbar::Database, QStyle::SP_CustomBase},
    {"First", "First", "Finds First Record in the Found Set", MainToolbar::Database, QStyle::SP_MediaSkipBackward},
    {"Pre", "Pre", "Finds the Previous Record in the Found Set", MainToolbar::Database, QStyle::SP_MediaSeekBackward},
    {"Next", "Next", "Finds the Next Record in the Found Set", MainToolbar::Database, QStyle::SP_MediaSeekForward},
    {"Last", "Last", "Finds the Last Record in the Found Set", MainToolbar::Database, QStyle::SP_MediaSkipForward},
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
    for (const Button &b : buttons) {
        QAction *action = nullptr;
        if (b.caption) {
            action = addAction(style()->standardIcon(b.icon), QString::fromLatin1(b.caption));
            action->setToolTip(QString::fromLatin1(b.toolTip));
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
