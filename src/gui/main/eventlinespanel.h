// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

// Page 2's event settings: the switch and the lines put above the page.
class EventLinesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit EventLinesPanel(QWidget *parent = nullptr);

    QCheckBox *eventSwitch() const { return m_switch; }
    QLineEdit *lineOne() const { return m_lineOne; }
    QLineEdit *lineTwo() const { return m_lineTwo; }
    QLineEdit *lineAuto() const { return m_lineAuto; }
    QLineEdit *trailer() const { return m_trailer; }

private:
    QCheckBox *m_switch;
    QLineEdit *m_lineOne;
    QLineEdit *m_lineTwo;
    QLineEdit *m_lineAuto;
    QLineEdit *m_trailer;
};
