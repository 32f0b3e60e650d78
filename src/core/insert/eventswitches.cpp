// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/eventswitches.h"

void EventSwitches::setOn(int page, bool on)
{
    bool &flag = page == 1 ? m_pageOne : m_pageTwo;
    Q_ASSERT(page == 1 || page == 2);
    flag = on;
    // Told also when nothing changed: the menu entries and check boxes are
    // set from the switch every time.
    Q_EMIT switched(page, on);
}
