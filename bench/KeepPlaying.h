// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"

namespace kalvera::bench {

// Keeps a game at a fast level from ending: empties the board between two ticks whenever a
// block lies in its top eight rows, so every new piece fits and the game goes on as a
// player's would, one lock after another.
inline void KeepPlaying(GameState& state) {
    constexpr int32_t ClearBelowRow = 8;
    Board& board = state.Board;
    bool high = false;
    for (int32_t c = 0; c < state.Width && !high; ++c)
        for (int32_t r = 0; r < ClearBelowRow && !high; ++r)
            high = IsSolid(board.GetCell(c, r));
    if (!high)
        return;
    for (int32_t c = 0; c < state.Width; ++c)
        for (int32_t r = 0; r < BoardRows; ++r)
            board.SetCell(c, r, static_cast<uint8_t>(FirstEmptyCode + (c + r) % 16));
}

} // namespace kalvera::bench
