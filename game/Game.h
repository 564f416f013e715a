// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameSettings.h"
#include "GameState.h"
#include "GameWindow.h"
#include "Random.h"

namespace kalvera {

// Points for n rows cleared in one pass on a board `width` wide, with `score` before the pass.
int64_t LinePoints(int32_t rows, int32_t width, int32_t score);

// The game's rules over its state: a pure callee of the window, which owns time, input and
// drawing. Every operation runs to completion on the caller's thread.
class Game {
public:
    Game(RandomSource& random, const GameSettings& settings, GameWindow& window)
        : random(random), settings(settings), window(window) {}

    GameState State;

    // The game cycle.
    void NewGame();
    void NextPiece();
    void Tick();
    void LockPiece();
    void GameOver();

    // The clearing passes after a lock, and growth.
    void ClearLines();
    void ClearRectangles();
    void GrowBoard();

    // The player's commands.
    bool InPlay() const { return State.Running && !State.Paused; }
    void TogglePause();
    void MoveLeft();
    void MoveRight();
    void Rotate();
    void StepDown();
    void DropPiece(bool lock);
    void ShiftDrop(); // DropPiece(false), then the fall count restarts
    void CtrlDrop();  // DropPiece(true)
    void Space();     // drop in play, otherwise a new game unless paused

private:
    // Turns the view by one column, keeping ViewColumn in 0 .. Width - 1.
    void TurnView(int32_t step);
    // Grows the board when the line count has reached GrowAt; once per clearing pass.
    void GrowthCheck();

    RandomSource& random;
    const GameSettings& settings;
    GameWindow& window;
};

} // namespace kalvera
