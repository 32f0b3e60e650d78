// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/gradientbackground.h"

#include "core/database/gradientpainter.h"

#include <QPainter>

GradientBackground::GradientBackground(QColor start, bool downwards, QWidget *parent)
    : QWidget(parent)
    , m_start(start)
    , m_downwards(downwards)
{
    setObjectName(QStringLiteral("gradientBackground"));
    // Every pixel is painted by paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Each paint starts from the start colour: the painter lowers the
    // components it is given.
    int red = m_start.red();
    int green = m_start.green();
    int blue = m_start.blue();
    GradientPainter::paint(painter, size(), red, green, blue, m_downwards);
}
