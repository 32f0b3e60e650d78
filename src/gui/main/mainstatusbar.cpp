// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/mainstatusbar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

MainStatusBar::MainStatusBar(std::function<QDateTime()> now, QWidget *parent)
    : QStatusBar(parent)
    , m_now(std::move(now))
    , m_clock(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        m_panels[i]->setMouseTracking(true);
        addPermanentWidget(m_panels[i], i < 3 ? 1 : 0);
    }
    connect(m_clock, &QTimer::timeout, this, &MainStatusBar::refreshClock);
    m_clock->start(1000);
    refreshClock();
}

QLabel *MainStatusBar::panel(int number) const
{
    Q_ASSERT(number >= 1 && number <= 5);
    return m_panels[number - 1];
}

void MainStatusBar::setPanelText(int number, const QString &text)
{
    panel(number)->setText(text);
}

QString MainStatusBar::panelText(int number) const
{
    return panel(number)->text();
}

void MainStatusBar::setReminderToolTip(const QString &toolTip)
{
    m_panels[0]->setToolTip(toolTip);
}

void MainStatusBar::refreshClock()
{
    const QDateTime now = m_now();
    m_panels[3]->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    m_panels[3]->setToolTip(QLocale().toString(now.date(), QStringLiteral("dddd")));
    m_panels[4]->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}
