// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

class QStandardItem;
struct SearchExcerpt;

// Draws a search result in two lines: its title in bold, and the excerpt
// around the match with the match marked. The quick find's list and the
// picker's list use it. The item carries the title as its text and the
// excerpt in the roles below.
class SearchResultDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Role { ExcerptRole = Qt::UserRole + 1, MatchStartRole, MatchLengthRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    // Puts an excerpt into an item's roles.
    static void setExcerpt(QStandardItem *item, const SearchExcerpt &excerpt);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
