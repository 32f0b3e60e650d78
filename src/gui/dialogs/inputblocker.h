// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Holds off the user's input to every window of the program but one for as
// long as it lives, as a modal window does, also before that window is
// shown: clicks, keys, the wheel, shortcuts, drops and closing a window are
// dropped. Painting, timers and everything else go on.
class InputBlocker : public QObject
{
    Q_OBJECT
public:
    // allowed: the window that still takes input (may be null: none does).
    explicit InputBlocker(QWidget *allowed);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isAllowed(QObject *receiver) const;

    QPointer<QWidget> m_allowed;
};
