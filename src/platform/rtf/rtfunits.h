// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The one place where RTF measures meet document measures.
//
// Indents and spacing: RTF counts twips (1/1440 inch); QTextBlockFormat margins and
// indents are in logical pixels. The program assumes 15 twips per pixel (96 dpi),
// so a pixel value p is written as qRound(p * 15) twips and t twips read back as
// t / 15.0 pixels. Every pixel value of the form t / 15.0 (whole pixels included)
// therefore survives write -> read bit for bit, and every twips value survives
// read -> write.
//
// Font sizes: RTF counts half points (\fs); QTextCharFormat uses points, so a size
// survives exactly when it is a multiple of half a point. A pixel size (rare in a
// page) is converted at the same 96 dpi: 0.75 points per pixel.
class RtfUnits
{
public:
    static constexpr int TwipsPerPixel = 15;
    static constexpr int TwipsPerPoint = 20;

    static qreal twipsToPixels(int twips) { return twips / qreal(TwipsPerPixel); }
    static int pixelsToTwips(qreal pixels) { return qRound(pixels * TwipsPerPixel); }

    static qreal halfPointsToPoints(int halfPoints) { return halfPoints / 2.0; }
    static int pointsToHalfPoints(qreal points) { return qRound(points * 2.0); }
    static qreal pixelsToPoints(qreal pixels) { return pixels * TwipsPerPixel / qreal(TwipsPerPoint); }
};
