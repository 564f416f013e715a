// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Random.h"

#include <random>

namespace kalvera {

// The game's own source: a Mersenne twister seeded once from the clock.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    int32_t Random(int32_t n) override;

private:
    std::mt19937 Engine;
};

} // namespace kalvera
