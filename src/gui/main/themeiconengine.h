// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

// A command icon looked up in the desktop's icon theme only when it is first
// drawn or asked about. The lookup reads the theme's folders and index, and
// most commands sit in menus and windows that start-up does not show: the
// Button Bar comes up without waiting for them.
class ThemeIconEngine : public QIconEngine
{
public:
    explicit ThemeIconEngine(const QString &standardName);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    // The icon itself: from the theme where it has one, otherwise the
    // program's own.
    const QIcon &resolved();

    QString m_standardName;
    QIcon m_icon;
    bool m_resolved = false;
};
