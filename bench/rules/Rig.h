// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the rules' benchmarks share: a game whose chance and window cost next to nothing, and
// boards drawn from a rule instead of from chance, so every run sees the same work.

#include "game/Game.h"
#include "game/Pieces.h"

#include <climits>
#include <cstdint>

namespace kalvera::bench {

// A xorshift generator: a few instructions a draw, so the rules' own cost shows.
class CheapRandom final : public RandomSource {
public:
    int32_t Random(int32_t n) override {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int32_t>(state % static_cast<uint64_t>(n));
    }

private:
    uint64_t state = 0x9E3779B97F4A7C15u;
};

class NullWindow final : public GameWindow {
public:
    void PaintView() override {}
    void UpdateStatus() override {}
    void EnterHighScore() override {}
};

inline constexpr uint8_t Empty = FirstEmptyCode;
inline constexpr uint8_t Solid = 0;

// A game in play on an all-empty board `width` columns around that never grows.
struct Rig {
    CheapRandom Random;
    GameSettings Settings;
    NullWindow Window;
    Game Play{Random, Settings, Window};
    GameState& State = Play.State;

    explicit Rig(int32_t width = StartWidth) {
        Play.NewGame();
        State.Width = width;
        State.Board.Resize(width);
        Fill([](int32_t, int32_t) { return Empty; });
        State.GrowAt = INT_MAX;
    }

    // Sets every cell to code(column, row).
    template <typename F> void Fill(F code) {
        for (int32_t c = 0; c < State.Width; ++c)
            for (int32_t r = 0; r < BoardRows; ++r)
                State.Board.SetCell(c, r, code(c, r));
    }

    // Places the falling piece, pivot at view column x and row y.
    void Place(int32_t type, int32_t rotation, int32_t x, int32_t y) {
        State.PieceType = type;
        State.Rotation = rotation;
        State.PieceX = x;
        State.PieceY = y;
    }
};

inline constexpr int32_t PieceT = 5;
inline constexpr int32_t PieceI = 3;

} // namespace kalvera::bench
