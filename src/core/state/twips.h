// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window and control sizes are given in twips; the program maps 15 twips to
// one logical pixel.
namespace Twips {
constexpr int perPixel = 15;
constexpr int toPixels(int twips) { return twips / perPixel; }
constexpr int fromPixels(int pixels) { return pixels * perPixel; }
}
