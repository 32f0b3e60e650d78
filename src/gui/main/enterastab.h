// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// In single-line entry boxes Enter moves on to the next control, as Tab does,
// and is not typed.
class EnterAsTab : public QObject
{
    Q_OBJECT
public:
    static void install(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
