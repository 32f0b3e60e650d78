// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A panel painted with the maintenance dialog's banded gradient, starting
// from a given colour; it repaints whenever its size changes.
class GradientBackground : public QWidget
{
    Q_OBJECT
public:
    explicit GradientBackground(QColor start, bool downwards, QWidget *parent = nullptr);

    QColor startColor() const { return m_start; }
    bool isDownwards() const { return m_downwards; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_start;
    bool m_downwards;
};
