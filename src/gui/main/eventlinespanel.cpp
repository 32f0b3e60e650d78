// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/eventlinespanel.h"

#include "gui/main/widgetfactory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace WidgetFactory;

EventLinesPanel::EventLinesPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picevent2"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_switch = checkBox(this, QStringLiteral("chkEventTwo"), tr("Event ON"));
    m_lineOne = entryBox(this, QStringLiteral("txtLineOne"));
    m_lineTwo = entryBox(this, QStringLiteral("txtLineTwo"));
    m_lineAuto = entryBox(this, QStringLiteral("txtLineAuto"));
    m_trailer = entryBox(this, QStringLiteral("txtAutoTrailer"));
    layout->addWidget(m_switch);
    auto *lines = new QLabel(tr("Event Text Lines 1 and  2"), this);
    lines->setBuddy(m_lineOne);
    layout->addWidget(lines);
    layout->addWidget(m_lineOne);
    layout->addWidget(m_lineTwo);
    m_lineTwo->setAccessibleName(tr("Event Text Line 2"));
    auto *eventLine = new QLabel(tr("Event Line"), this);
    eventLine->setBuddy(m_lineAuto);
    layout->addWidget(eventLine);
    layout->addWidget(m_lineAuto);
    auto *trailer = new QLabel(tr("Trailer"), this);
    trailer->setBuddy(m_trailer);
    layout->addWidget(trailer);
    layout->addWidget(m_trailer);
}
