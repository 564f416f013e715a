// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"

#include <cstdint>
#include <optional>

namespace kalvera::soak {

// Where a piece should come to rest: its turn and the board column of its pivot.
struct Placement {
    int32_t Rotation;
    int32_t Column;
};

// A plain greedy player, so that games last long enough to clear lines and grow the board: of
// all places the falling piece can be dropped to from where it stands, the one that leaves the
// fewest holes and the flattest surface, full rows counting in its favour.
std::optional<Placement> BestPlacement(const GameState& state);

} // namespace kalvera::soak
