// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/datacontrol.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

DataControl::DataControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Data1"));
    setToolTip(toolTipText());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    struct Spec
    {
        Move move;
        const char *name;
        QStyle::StandardPixmap icon;
    };
    const Spec specs[] = {
        {Move::First, "Data1First", QStyle::SP_MediaSkipBackward},
        {Move::Previous, "Data1Previous", QStyle::SP_ArrowLeft},
        {Move::Next, "Data1Next", QStyle::SP_ArrowRight},
        {Move::Last, "Data1Last", QStyle::SP_MediaSkipForward},
    };
    for (const Spec &spec : specs) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(spec.name));
        b->setToolTip(toolTipText());
        b->setIcon(style()->standardIcon(spec.icon));
        b->setAutoRaise(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_buttons[int(spec.move)] = b;
        layout->addWidget(b);
        connect(b, &QToolButton::pressed, this, &DataControl::mousePressed);
        const Move move = spec.move;
        connect(b, &QToolButton::clicked, this, [this, move] { Q_EMIT moveRequested(move); });
    }
}

QToolButton *DataControl::button(Move move) const
{
    return m_buttons[int(move)];
}

void DataControl::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    Q_EMIT mousePressed();
}
