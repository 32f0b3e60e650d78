// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A label whose text runs vertically, bottom to top, as on the Button Bar's
// vertical layout.
class RotatedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit RotatedLabel(const QString &text = QString(), QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
