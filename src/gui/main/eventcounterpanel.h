// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Page 1's event settings: the switch, the event text, the start value and
// the current count.
class EventCounterPanel : public QWidget
{
    Q_OBJECT
public:
    explicit EventCounterPanel(QWidget *parent = nullptr);

    QCheckBox *eventSwitch() const { return m_switch; }
    QLineEdit *eventText() const { return m_event; }
    QLineEdit *startCount() const { return m_startCount; }
    QLabel *counter() const { return m_counter; }
    QPushButton *resetButton() const { return m_reset; }

private:
    QCheckBox *m_switch;
    QLineEdit *m_event;
    QLineEdit *m_startCount;
    QLabel *m_counter;
    QPushButton *m_reset;
};
