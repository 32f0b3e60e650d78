// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QToolBar>

class QAction;

// The main window's toolbar: 27 buttons in three visibility groups. A click
// reports the button's key.
class MainToolbar : public QToolBar
{
    Q_OBJECT
public:
    enum Group { Always, Text, Database };

    explicit MainToolbar(QWidget *parent = nullptr);

    // Button 1..27; separators included.
    QAction *button(int number) const { return m_buttons.at(number - 1); }
    QAction *buttonByKey(const QString &key) const;
    int count() const { return int(m_buttons.size()); }

    // Shows the text group and hides the database group, or the reverse.
    void showDatabaseGroup(bool database);
    // The edit group: undo, select all, copy, cut, paste and print.
    void setEditEnabled(bool enabled);

    // Every visible button in view: the window is made wide enough rather
    // than some buttons going behind the toolbar's overflow arrow.
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void buttonClicked(const QString &key);

private:
    QList<QAction *> m_buttons;
    QList<Group> m_groups;
};
