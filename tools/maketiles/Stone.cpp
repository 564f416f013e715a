// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stone.h"

#include "Noise.h"

#include <algorithm>

namespace kalvera {

namespace {

constexpr float OutlineShade = -0.85f;

// Light per rim: top, left, right, bottom; the outermost pixel of a rim is the strongest.
float RimLight(const StoneLook& look, int32_t top, int32_t left, int32_t right, int32_t bottom) {
    const int32_t nearest = std::min({top, left, right, bottom});
    if (nearest >= look.Bevel) {
        return 0.0f;
    }
    const float fade =
        look.Bevel > 1 ? 1.0f - 0.45f * static_cast<float>(nearest) / (look.Bevel - 1) : 1.0f;
    // Where two rims meet on the diagonal, the pixel takes the mean of both.
    float sum = 0.0f;
    int32_t count = 0;
    const auto add = [&](int32_t distance, float light) {
        if (distance == nearest) {
            sum += light;
            ++count;
        }
    };
    add(top, look.Light);
    add(left, look.Light * 0.6f);
    add(right, -look.Shadow * 0.6f);
    add(bottom, -look.Shadow);
    return fade * sum / static_cast<float>(count);
}

} // namespace

void DrawStone(QImage& image, QRect area, Colour base, const StoneLook& look, uint32_t seed) {
    const int32_t w = area.width();
    const int32_t h = area.height();
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // The frame, if any, then the stone within it.
            const int32_t o = look.Outline;
            if (std::min({x, y, w - 1 - x, h - 1 - y}) < o) {
                image.setPixel(area.x() + x, area.y() + y, ToRgb(Shade(base, OutlineShade)));
                continue;
            }
            const float rim = RimLight(look, y - o, x - o, w - 1 - x - o, h - 1 - y - o);
            float light = rim;
            if (rim == 0.0f) {
                // A slight curve on the face, and pits and bumps of the stone.
                const float along = (static_cast<float>(w - x) / w + static_cast<float>(h - y) / h);
                light = look.Sheen * (along - 1.0f);
                const float coarse = ValueNoise(x, y, look.Pits, w, h, seed) - 0.5f;
                const float fine = HashUnit(x, y, seed ^ 0x5eedU) - 0.5f;
                light += look.Grain * (1.2f * coarse + 0.8f * fine);
            }
            image.setPixel(area.x() + x, area.y() + y, ToRgb(Shade(base, light)));
        }
    }
}

} // namespace kalvera
