// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/bar/rotatedlabel.h"

#include <QPainter>

RotatedLabel::RotatedLabel(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    QFont arial = font();
    arial.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    setFont(arial);
}

void RotatedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

QSize RotatedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Width and height swap places when the text stands on its end.
    return QSize(metrics.height() + 2, metrics.horizontalAdvance(m_text) + 4);
}

void RotatedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(0, height());
    painter.rotate(-90);
    // In the turned system the widget is height() wide and width() high.
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, m_text);
}
