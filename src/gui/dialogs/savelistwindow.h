// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QListWidget;

// The small window that lists the page files being saved.
class SaveListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SaveListWindow(QWidget *parent = nullptr);
    QListWidget *list() const { return m_list; }

private:
    QListWidget *m_list;
};
