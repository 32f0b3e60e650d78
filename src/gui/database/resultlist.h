// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

// A list of search results that its search box steers: each row drawn by
// SearchResultDelegate, nothing to edit, and no focus of its own, so that
// typing goes on in the box while the list is used.
class ResultList : public QListView
{
    Q_OBJECT
public:
    explicit ResultList(QWidget *parent = nullptr);

    // Up, Down, Page Up and Page Down move the current row, as in the list
    // itself; true when `key` was one of them.
    bool step(int key);
};
