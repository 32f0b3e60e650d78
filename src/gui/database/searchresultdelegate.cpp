// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/searchresultdelegate.h"

#include "core/database/searchexcerpt.h"

#include <QApplication>
#include <QPainter>
#include <QStandardItem>

namespace {
constexpr int margin = 4;

QFont boldOf(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}
}

void SearchResultDelegate::setExcerpt(QStandardItem *item, const SearchExcerpt &excerpt)
{
    item->setData(excerpt.text, ExcerptRole);
    item->setData(int(excerpt.matchStart), MatchStartRole);
    item->setData(int(excerpt.matchLength), MatchLengthRole);
}

void SearchResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString title = item.text;
    item.text.clear();
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const bool selected = item.state & QStyle::State_Selected;
    const QColor text = selected ? item.palette.highlightedText().color() : item.palette.text().color();
    const QRect area = item.rect.adjusted(margin, margin / 2, -margin, -margin / 2);
    const QFont bold = boldOf(item.font);
    const int titleHeight = QFontMetrics(bold).height();
    const QFontMetrics metrics(item.font);

    painter->save();
    painter->setClipRect(area);
    painter->setPen(text);
    painter->setFont(bold);
    painter->drawText(QRect(area.left(), area.top(), area.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(title, Qt::ElideRight, area.width()));

    // The excerpt: before, the match (marked), after.
    const QString excerpt = index.data(ExcerptRole).toString();
    const int start = index.data(MatchStartRole).toInt();
    const int length = index.data(MatchLengthRole).toInt();
    const QStringList parts = {excerpt.left(start), excerpt.mid(start, length), excerpt.mid(start + length)};
    int x = area.left();
    const int y = area.top() + titleHeight;
    for (int part = 0; part < 3; ++part) {
        const QFont &font = part == 1 ? bold : item.font;
        const QFontMetrics partMetrics(font);
        const int width = partMetrics.horizontalAdvance(parts.at(part));
        const QRect box(x, y, width, metrics.height());
        painter->setFont(font);
        if (part == 1 && length > 0) {
            painter->fillRect(box, QColor(255, 224, 102));
            painter->setPen(Qt::black);
        } else {
            painter->setPen(text);
        }
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, parts.at(part));
        x += width;
    }
    painter->restore();
}

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const int height = QFontMetrics(boldOf(item.font)).height() + QFontMetrics(item.font).height() + margin;
    return {QStyledItemDelegate::sizeHint(option, index).width(), height};
}
