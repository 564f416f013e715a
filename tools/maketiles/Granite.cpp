// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Granite.h"

#include "Colour.h"
#include "Noise.h"

#include <algorithm>
#include <array>

namespace kalvera {

namespace {

// Layers of noise, coarse to fine: lattice cell in pixels and weight. Every cell size divides
// the tile size, so each layer repeats with the strip.
struct Layer {
    int32_t Cell;
    float Weight;
};
constexpr std::array<Layer, 4> Layers{{{10, 0.08f}, {4, 0.22f}, {2, 0.38f}, {1, 0.32f}}};

constexpr uint32_t Seed = 0x6a6e7e11U;

// The rock: black mica, a near-black ground, grey quartz and a few pale feldspar grains.
constexpr Colour Mica{14, 14, 17};
constexpr Colour Ground{26, 26, 30};
constexpr Colour Quartz{44, 44, 50};
constexpr Colour Feldspar{70, 69, 74};

Colour RockAt(float v, float grain) {
    if (v < 0.2f) {
        return Mix(Mica, Ground, v / 0.2f);
    }
    if (v < 0.62f) {
        return Ground;
    }
    if (v < 0.8f) {
        return Mix(Ground, Quartz, (v - 0.62f) / 0.18f);
    }
    // Some of the pale grains glint.
    return grain > 0.9f ? Feldspar : Mix(Quartz, Feldspar, (v - 0.8f) / 0.2f);
}

} // namespace

void DrawGranite(QImage& image, QRect strip, int32_t scale) {
    const int32_t w = strip.width();
    const int32_t h = strip.height();
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            float v = 0.0f;
            uint32_t salt = Seed;
            for (const Layer& layer : Layers) {
                v += layer.Weight * ValueNoise(x, y, layer.Cell * scale, w, h, salt++);
            }
            // Stretch the sum, which gathers around the middle, back over 0 ... 1.
            v = std::clamp(0.5f + (v - 0.5f) * 2.2f, 0.0f, 1.0f);
            const float grain = HashUnit(x, y, Seed ^ 0x9a1eU);
            image.setPixel(strip.x() + x, strip.y() + y, ToRgb(RockAt(v, grain)));
        }
    }
}

} // namespace kalvera
