// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <QImage>
#include <QRect>

namespace kalvera {

// How a raised stone is lit: light falls from the top left.
struct StoneLook {
    int32_t Bevel;       // width of the sloped rim in pixels
    float Light;         // how far the top rim goes towards white (the left rim a little less)
    float Shadow;        // how far the bottom rim goes towards black (the right rim a little less)
    float Grain;         // roughness of the face
    float Sheen;         // brightening of the face towards its top-left corner
    int32_t Pits = 2;    // size of the pits and bumps in pixels; finer grain is per pixel
    int32_t Outline = 0; // width of a dark frame in the stone's own colour around it, or 0
};

// The look of the blocks on the board; the smaller ones serve the piece icons.
inline constexpr StoneLook BlockLook{3, 0.55f, 0.55f, 0.07f, 0.10f};
inline constexpr StoneLook MiniBlockLook{1, 0.50f, 0.50f, 0.0f, 0.0f};

// The same stone drawn `scale` times as large: wider rims and pits, while the fine grain stays
// one pixel, which is the detail a larger picture has room for.
constexpr StoneLook AtScale(StoneLook look, int32_t scale) {
    look.Bevel *= scale;
    look.Pits *= scale;
    look.Outline *= scale;
    return look;
}

// Fills `area` of `image`, whose sides must be of even length, with one raised stone of colour
// `base`. The seed picks the grain, so equal seeds give equal stones.
void DrawStone(QImage& image, QRect area, Colour base, const StoneLook& look, uint32_t seed);

} // namespace kalvera
