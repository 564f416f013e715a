// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared helpers for the rules' tests: a scripted source of chance, a window that records
// what the rules ask of it, and boards written as small pictures.

#include "game/Game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kalvera::test {

// Hands out queued values, each taken modulo the n asked for. Running dry fails the test.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<int32_t> Queue;
    int32_t Draws = 0;
    std::vector<int32_t> Asked; // the n of every draw, in order

    void Push(std::initializer_list<int32_t> values) { Queue.insert(Queue.end(), values); }
    void PushRepeated(int32_t value, int32_t count) { Queue.insert(Queue.end(), count, value); }

    int32_t Random(int32_t n) override {
        Asked.push_back(n);
        if (Queue.empty()) {
            ADD_FAILURE() << "random queue is empty at draw " << Draws << " (n = " << n << ")";
            return 0;
        }
        const int32_t v = Queue.front();
        Queue.pop_front();
        Draws += 1;
        return v % n;
    }
};

// Records the window calls in order: "paint", "status" and "offer <Score>".
class RecordingWindow final : public GameWindow {
public:
    const GameState* State = nullptr;
    std::vector<std::string> Calls;
    std::vector<int32_t> Offers;

    void PaintView() override { Calls.push_back("paint"); }
    void UpdateStatus() override { Calls.push_back("status"); }
    void EnterHighScore() override {
        Offers.push_back(State->Score);
        Calls.push_back("offer " + std::to_string(State->Score));
    }
};

// One game with scripted chance, plain settings and a recording window.
struct Rig {
    ScriptedRandom Random;
    GameSettings Settings;
    RecordingWindow Window;
    Game Play{Random, Settings, Window};
    GameState& State = Play.State;

    Rig() { Window.State = &Play.State; }

    // A new game on an all-empty board (every cell 144) with the given first two piece types.
    void Start(int32_t first, int32_t next) {
        Random.PushRepeated(0, StartWidth * BoardRows);
        Random.Push({first, next});
        Play.NewGame();
        Window.Calls.clear();
    }
};

// Sets Width to the pictures' length (in the picture alphabet of game/CellCodes.h) and writes them
// as the board's bottom rows (the last picture is row 14); the rows above become empty.
inline void DrawBoard(GameState& state, std::initializer_list<std::string_view> rows) {
    const auto width = static_cast<int32_t>(rows.begin()->size());
    state.Width = width;
    state.Board.Resize(width);
    const int32_t top = BoardRows - static_cast<int32_t>(rows.size());
    for (int32_t r = 0; r < BoardRows; ++r)
        for (int32_t c = 0; c < width; ++c)
            state.Board.SetCell(c, r, FirstEmptyCode);
    int32_t r = top;
    for (const std::string_view row : rows) {
        for (int32_t c = 0; c < width; ++c)
            state.Board.SetCell(c, r, PictureCode(row[static_cast<size_t>(c)]));
        ++r;
    }
}

// The board's rows first .. 14 as pictures, for comparing with DrawBoard's.
inline std::vector<std::string> Picture(const GameState& state, int32_t first) {
    std::vector<std::string> rows;
    for (int32_t r = first; r < BoardRows; ++r) {
        std::string row;
        for (int32_t c = 0; c < state.Width; ++c)
            row += PictureChar(state.Board.GetCell(c, r));
        rows.push_back(row);
    }
    return rows;
}

} // namespace kalvera::test
