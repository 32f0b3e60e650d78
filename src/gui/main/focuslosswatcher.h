// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls a function whenever a widget loses the keyboard focus.
class FocusLossWatcher : public QObject
{
    Q_OBJECT
public:
    static void watch(QWidget *widget, std::function<void()> onFocusLost);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FocusLossWatcher(QWidget *widget, std::function<void()> onFocusLost);
    std::function<void()> m_onFocusLost;
};
