// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/eventcounterpanel.h"

#include "gui/main/widgetfactory.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace WidgetFactory;

EventCounterPanel::EventCounterPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picevent1"));
    auto *layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The page's settings column is narrow: labels above their boxes.
    layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_switch = checkBox(this, QStringLiteral("chkEventON"), tr("Event ON"));
    m_event = entryBox(this, QStringLiteral("txtEvent"));
    m_startCount = entryBox(this, QStringLiteral("txtStartCount"));
    m_counter = label(this, QStringLiteral("lblCounter"), QStringLiteral("0"));
    m_reset = button(this, QStringLiteral("cmdEventReset"), tr("Event Reset"));
    layout->addRow(m_switch);
    layout->addRow(tr("Event to  Auto Increase"), m_event);
    layout->addRow(tr("Starting Count"), m_startCount);
    layout->addRow(tr("Cur Count"), m_counter);
    layout->addRow(m_reset);
}
