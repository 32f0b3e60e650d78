// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/creditsscroller.h"

#include <QPainter>
#include <QRegularExpression>

namespace {
constexpr int tickMs = 40; // 25 pixels a second reads comfortably
}

CreditsScroller::CreditsScroller(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &CreditsScroller::step);
}

void CreditsScroller::setText(const QString &text)
{
    m_text = text;
    m_lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    m_offset = 0;
    update();
}

void CreditsScroller::start()
{
    m_timer.start();
}

void CreditsScroller::stop()
{
    m_timer.stop();
}

void CreditsScroller::step()
{
    ++m_offset;
    if (m_offset > height() + textHeight())
        m_offset = 0;
    update();
}

QSize CreditsScroller::sizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 36, fontMetrics().lineSpacing() * 10);
}

int CreditsScroller::textHeight() const
{
    return int(m_lines.size()) * fontMetrics().lineSpacing();
}

void CreditsScroller::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().color(QPalette::Text));
    const int lineHeight = fontMetrics().lineSpacing();
    int top = height() - m_offset;
    for (const QString &line : m_lines) {
        if (top + lineHeight >= 0 && top <= height())
            painter.drawText(QRect(0, top, width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
        top += lineHeight;
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
