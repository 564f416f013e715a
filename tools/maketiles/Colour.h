// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QRgb>

namespace kalvera {

// A colour in 0 ... 255 per channel, kept in floats while it is being shaded.
struct Colour {
    float R;
    float G;
    float B;
};

// Moves the colour towards white for a positive amount, towards black for a negative one.
constexpr Colour Shade(Colour c, float amount) {
    if (amount >= 0.0f) {
        return {c.R + (255.0f - c.R) * amount, c.G + (255.0f - c.G) * amount,
                c.B + (255.0f - c.B) * amount};
    }
    return {c.R * (1.0f + amount), c.G * (1.0f + amount), c.B * (1.0f + amount)};
}

constexpr Colour Scale(Colour c, float factor) {
    return {c.R * factor, c.G * factor, c.B * factor};
}

constexpr Colour Mix(Colour a, Colour b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

inline QRgb ToRgb(Colour c) {
    const auto channel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    return qRgb(channel(c.R), channel(c.G), channel(c.B));
}

} // namespace kalvera
