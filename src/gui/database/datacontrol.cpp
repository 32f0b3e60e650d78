// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/datacontrol.h"

#include "gui/main/themeicons.h"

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
        const char *icon;
        QString accessibleName;
    };
    const Spec specs[] = {
        {Move::First, "Data1First", "go-first", tr("First record")},
        {Move::Previous, "Data1Previous", "go-previous", tr("Previous record")},
        {Move::Next, "Data1Next", "go-next", tr("Next record")},
        {Move::Last, "Data1Last", "go-last", tr("Last record")},
    };
    for (const Spec &spec : specs) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(spec.name));
        b->setToolTip(toolTipText());
        b->setIcon(ThemeIcons::icon(QString::fromLatin1(spec.icon)));
        b->setAccessibleName(spec.accessibleName);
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
