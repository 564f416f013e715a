// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "Pieces.h"

namespace kalvera {

void Game::TogglePause() {
    State.Paused = !State.Paused;
}

void Game::TurnView(int32_t step) {
    State.ViewColumn = WrapColumn(State.ViewColumn + step, State.Width);
}

void Game::MoveLeft() {
    if (!State.Running) {
        TurnView(-1); // look around the cylinder before or after a game
        return;
    }
    // A paused game stays put: turning the view would carry the hidden piece into blocks.
    if (State.Paused)
        return;
    if (State.PieceX > 2) {
        State.PieceX -= 1;
        if (!PieceFits(State))
            State.PieceX += 1;
        return;
    }
    const int32_t old = State.ViewColumn;
    TurnView(-1);
    if (!PieceFits(State))
        State.ViewColumn = old;
}

void Game::MoveRight() {
    if (!State.Running) {
        TurnView(1);
        return;
    }
    if (State.Paused)
        return;
    if (State.PieceX < 9) {
        State.PieceX += 1;
        if (!PieceFits(State))
            State.PieceX -= 1;
        return;
    }
    const int32_t old = State.ViewColumn;
    TurnView(1);
    if (!PieceFits(State))
        State.ViewColumn = old;
}

void Game::Rotate() {
    const int32_t count = RotationCount[static_cast<size_t>(State.PieceType)];
    if (!InPlay() || count == 0)
        return;
    const int32_t old = State.Rotation;
    State.Rotation = (State.Rotation + 1) % count;
    if (!PieceFits(State))
        State.Rotation = old;
}

void Game::StepDown() {
    if (!InPlay())
        return;
    State.PieceY += 1;
    if (PieceFits(State)) {
        AddScore(State, 1);
        return;
    }
    State.PieceY -= 1;
    LockPiece();
}

void Game::DropPiece(bool lock) {
    int32_t r = State.PieceY;
    while (PieceFits(State)) {
        r = State.PieceY;
        State.PieceY += 1;
    }
    State.PieceY = r;
    if (lock)
        LockPiece();
    // The width after the lock: a drop that grows the board earns the new width.
    AddScore(State, State.Width);
}

void Game::ShiftDrop() {
    if (!InPlay())
        return;
    DropPiece(false);
    State.FallTicks = 0;
}

void Game::CtrlDrop() {
    if (InPlay())
        DropPiece(true);
}

void Game::Space() {
    if (InPlay())
        DropPiece(true);
    else if (!State.Paused)
        NewGame();
}

} // namespace kalvera
