// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

#include <functional>

class QLabel;
class QTimer;

// The main window's status bar: save reminder, record count, selected tab,
// date (weekday as tooltip) and time.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit MainStatusBar(std::function<QDateTime()> now, QWidget *parent = nullptr);

    QLabel *panel(int number) const; // 1..5
    void setPanelText(int number, const QString &text);
    QString panelText(int number) const;
    void setReminderToolTip(const QString &toolTip);

private:
    void refreshClock();

    std::function<QDateTime()> m_now;
    QLabel *m_panels[5];
    QTimer *m_clock;
};
