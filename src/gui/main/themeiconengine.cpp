// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/themeiconengine.h"

#include "gui/main/themeicons.h"

#include <QPainter>

ThemeIconEngine::ThemeIconEngine(const QString &standardName)
    : m_standardName(standardName)
{
}

const QIcon &ThemeIconEngine::resolved()
{
    if (!m_resolved) {
        m_icon = QIcon::fromTheme(m_standardName, ThemeIcons::fallback(m_standardName));
        m_resolved = true;
    }
    return m_icon;
}

void ThemeIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap ThemeIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return resolved().pixmap(size, mode, state);
}

QPixmap ThemeIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return resolved().pixmap(size, scale, mode, state);
}

QSize ThemeIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return resolved().actualSize(size, mode, state);
}

QList<QSize> ThemeIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return resolved().availableSizes(mode, state);
}

QString ThemeIconEngine::iconName()
{
    return m_standardName;
}

bool ThemeIconEngine::isNull()
{
    return resolved().isNull();
}

QString ThemeIconEngine::key() const
{
    return QStringLiteral("ThemeIconEngine");
}

QIconEngine *ThemeIconEngine::clone() const
{
    return new ThemeIconEngine(*this);
}
