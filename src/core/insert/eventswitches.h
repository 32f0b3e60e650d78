// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Whether the Button Bar puts event lines above pages 1 and 2. The check
// boxes of the main window and the bar's menu entries both follow it.
class EventSwitches : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isOn(int page) const { return page == 1 ? m_pageOne : page == 2 ? m_pageTwo : false; }
    void setOn(int page, bool on);

Q_SIGNALS:
    void switched(int page, bool on);

private:
    bool m_pageOne = false;
    bool m_pageTwo = false;
};
