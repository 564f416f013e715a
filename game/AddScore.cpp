// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"

#include <limits>

namespace kalvera {

// Adds through a 64-bit sum, so a score near the int32 maximum stays at that maximum instead of
// wrapping.
void AddScore(GameState& state, int64_t points) {
    constexpr int64_t Max = std::numeric_limits<int32_t>::max();
    const int64_t sum = static_cast<int64_t>(state.Score) + points;
    state.Score = static_cast<int32_t>(sum > Max ? Max : sum);
}

} // namespace kalvera
