// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

// The record navigation bar "Data1": first, previous, next and last record.
// A press anywhere on the bar is reported before the move the click asks
// for, so the record counter and the Delete command are brought up to date
// on every use of the bar.
class DataControl : public QWidget
{
    Q_OBJECT
public:
    enum class Move { First, Previous, Next, Last };
    Q_ENUM(Move)

    static QString toolTipText() { return tr("Database Control- Moves between Records"); }

    explicit DataControl(QWidget *parent = nullptr);

    QToolButton *button(Move move) const;

Q_SIGNALS:
    void mousePressed();
    void moveRequested(DataControl::Move move);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QToolButton *m_buttons[4];
};
