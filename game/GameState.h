// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Board.h"

#include <array>
#include <cstdint>

namespace kalvera {

inline constexpr int32_t MaxLevel = 9;

// Ticks a piece waits before each fall, by level.
inline constexpr std::array<int32_t, MaxLevel + 1> FallDelay{60, 50, 40, 30, 20, 10, 5, 2, 1, 0};

// The one game the program plays at a time.
struct GameState {
    bool Running = false;
    bool Paused = false;
    int32_t ViewColumn = 0; // board column at the view's left edge
    int32_t PieceX = 0;     // pivot column within the view, 2 .. 9
    int32_t PieceY = 0;     // pivot row
    int32_t PieceType = 0;
    int32_t Rotation = 0;
    int32_t Width = StartWidth;
    int32_t Score = 0;
    int32_t NextType = 0;
    int32_t Lines = 0;
    int32_t GrowAt = 0;
    int32_t Level = 0;
    int32_t FallTicks = 0;
    int32_t PieceCount = 0;
    int32_t LevelAt = 0;
    kalvera::Board Board;
};

// The score only grows and never wraps: it stops at the largest 32-bit value.
void AddScore(GameState& state, int64_t points);

} // namespace kalvera
