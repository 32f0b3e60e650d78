// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// Calls a function whenever a widget loses the keyboard focus.
class FocusLossWatcher : public QObject
{
    Q_OBJECT
public:
    static void watch(QWidget *widget, std::function<void()> onFocusLost);
    // Only when the box is left with another text than it had when it got
    // the focus: passing through a box, or a message box taking the focus
    // for a moment, changes nothing.
    static void watchChange(QLineEdit *box, std::function<void()> onChangedAndLeft);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FocusLossWatcher(QWidget *widget, std::function<void()> onFocusLost);

    std::function<void()> m_onFocusLost;
    QLineEdit *m_box = nullptr; // set when only a change counts
    QString m_textOnEntry;
};
