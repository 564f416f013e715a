// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>

namespace kalvera {

inline constexpr int32_t ViewColumns = 11;
inline constexpr int32_t ViewCellCount = ViewColumns * BoardRows;

// The 11 x 15 tiles on screen, laid out like the board: view cell (c, r) is c * 15 + r.
using ViewCells = std::array<uint8_t, ViewCellCount>;

// Composes what the view shows: the pause screen, or the board under the falling piece and
// the next piece's icon. Reads the state and changes nothing.
ViewCells ComposeView(const GameState& state);

} // namespace kalvera
