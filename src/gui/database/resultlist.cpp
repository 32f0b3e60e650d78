// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/resultlist.h"

#include "gui/database/searchresultdelegate.h"

ResultList::ResultList(QWidget *parent)
    : QListView(parent)
{
    setItemDelegate(new SearchResultDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setFocusPolicy(Qt::NoFocus);
}

bool ResultList::step(int key)
{
    const int rowHeight = qMax(1, sizeHintForRow(0));
    const int page = qMax(1, viewport()->height() / rowHeight);
    int rows = 0;
    switch (key) {
    case Qt::Key_Down: rows = 1; break;
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_PageDown: rows = page; break;
    case Qt::Key_PageUp: rows = -page; break;
    default: return false;
    }
    const int count = model() ? model()->rowCount() : 0;
    if (count > 0)
        setCurrentIndex(model()->index(qBound(0, currentIndex().row() + rows, count - 1), 0));
    return true;
}
