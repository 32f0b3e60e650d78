// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

// The maintenance dialog's background: 63 horizontal bands, each a little
// darker than the one before (every colour component 4 lower, never below
// 0). With `downwards` the first, brightest band is at the top and the bands
// follow downwards; otherwise the first band is at the bottom and they go up.
class GradientPainter
{
public:
    static constexpr int bandCount = 63;
    static constexpr int step = 4;

    struct Band
    {
        QRect rect;
        QColor color;
    };

    // Band height: the height divided by 63, rounded to the nearest whole
    // number, halves to the even neighbour.
    static int bandHeight(int height);

    // The bands for an area of `size`. The colour components are lowered in
    // place as the bands are laid out, so afterwards they hold the colour
    // after the last band.
    static std::vector<Band> bands(const QSize &size, int &red, int &green, int &blue, bool downwards);

    // Fills the bands. The strip the 63 bands leave over (the height is
    // rarely a multiple of 63) takes the colour that follows the last band,
    // so no part of the area is left unpainted.
    static void paint(QPainter &painter, const QSize &size, int &red, int &green, int &blue, bool downwards);
};
