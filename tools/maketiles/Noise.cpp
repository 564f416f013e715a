// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Noise.h"

#include <cmath>

namespace kalvera {

namespace {

// Chris Wellons' lowbias32 finaliser: cheap and without visible patterns.
uint32_t Mix32(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

// Gives the remainder in 0 ... period-1 even for a negative v, since C++ % keeps the dividend's
// sign: Wrap(-1, 5) is 4.
int32_t Wrap(int32_t v, int32_t period) {
    const int32_t r = v % period;
    return r < 0 ? r + period : r;
}

// Eases t in 0 ... 1 so the slope is zero at both ends, which hides the lattice lines;
// SmoothStep(0.5) is 0.5.
float SmoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

uint32_t Hash(int32_t x, int32_t y, uint32_t salt) {
    // Each coordinate is mixed in after the one before, so (x, y) and (y, x) give different
    // values.
    return Mix32(static_cast<uint32_t>(x) ^ Mix32(static_cast<uint32_t>(y) ^ Mix32(salt)));
}

float HashUnit(int32_t x, int32_t y, uint32_t salt) {
    // Keeps the top 24 bits, which a float holds exactly, so the result never reaches 1.
    return static_cast<float>(Hash(x, y, salt) >> 8) / static_cast<float>(1U << 24);
}

float ValueNoise(int32_t x, int32_t y, int32_t cell, int32_t periodX, int32_t periodY,
                 uint32_t salt) {
    // Pixel centres in lattice units, shifted half a cell: with cell 4, pixel 1 maps to -0.125, so
    // x0 is -1.
    const float gx = (static_cast<float>(x) + 0.5f) / static_cast<float>(cell) - 0.5f;
    const float gy = (static_cast<float>(y) + 0.5f) / static_cast<float>(cell) - 0.5f;
    const auto x0 = static_cast<int32_t>(std::floor(gx));
    const auto y0 = static_cast<int32_t>(std::floor(gy));
    const float tx = SmoothStep(gx - static_cast<float>(x0));
    const float ty = SmoothStep(gy - static_cast<float>(y0));
    // Lattice points wrap modulo the cell count: with periodX 20 and cell 4, point 5 reuses point
    // 0, so the pattern repeats every 20 pixels.
    const int32_t cellsX = periodX / cell;
    const int32_t cellsY = periodY / cell;
    const auto at = [&](int32_t dx, int32_t dy) {
        return HashUnit(Wrap(x0 + dx, cellsX), Wrap(y0 + dy, cellsY), salt);
    };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

} // namespace kalvera
