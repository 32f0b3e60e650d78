// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/gradientpainter.h"

#include <QPainter>

#include <cmath>

int GradientPainter::bandHeight(int height)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return int(std::nearbyint(double(height) / bandCount));
}

std::vector<GradientPainter::Band> GradientPainter::bands(const QSize &size, int &red, int &green, int &blue,
                                                          bool downwards)
{
    const int band = bandHeight(size.height());
    int top = downwards ? 0 : size.height() - band;
    const auto lower = [](int &component) {
        component -= step;
        if (component < 1)
            component = 0;
    };
    std::vector<Band> result;
    result.reserve(bandCount);
    for (int i = 0; i < bandCount; ++i) {
        result.push_back({QRect(0, top, size.width(), band), QColor(red, green, blue)});
        lower(red);
        lower(green);
        lower(blue);
        top += downwards ? band : -band;
    }
    return result;
}

void GradientPainter::paint(QPainter &painter, const QSize &size, int &red, int &green, int &blue, bool downwards)
{
    const std::vector<Band> laid = bands(size, red, green, blue, downwards);
    const QColor rest(red, green, blue);
    const int covered = bandHeight(size.height()) * bandCount;
    if (covered < size.height()) {
        const QRect strip = downwards ? QRect(0, covered, size.width(), size.height() - covered)
                                      : QRect(0, 0, size.width(), size.height() - covered);
        painter.fillRect(strip, rest);
    }
    for (const Band &b : laid)
        painter.fillRect(b.rect, b.color);
}
