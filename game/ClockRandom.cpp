// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockRandom.h"

#include <chrono>

namespace kalvera {

// Seeds from the high-resolution clock's count, so runs started at different moments draw
// different sequences.
ClockRandom::ClockRandom()
    : Engine(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

// Uniform in 0 .. n - 1.
int32_t ClockRandom::Random(int32_t n) {
    return std::uniform_int_distribution<int32_t>(0, n - 1)(Engine);
}

} // namespace kalvera
