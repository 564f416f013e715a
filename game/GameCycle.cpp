// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "Pieces.h"

namespace kalvera {

// The order matters: the board is filled and the counters reset before NextPiece, which tests the
// new piece against the board and counts it against LevelAt. Chance is drawn as board fill, then
// next type, then NextPiece's own draw.
void Game::NewGame() {
    State.Board.NewGameFill(random);
    State.Width = StartWidth;
    State.Running = true;
    State.ViewColumn = 0;
    State.Score = 0;
    // This type becomes the first piece once NextPiece moves it into PieceType and draws another.
    State.NextType = random.Random(PieceTypes);
    State.Lines = 0;
    State.GrowAt = settings.lvls();
    State.Level = 0;
    State.FallTicks = 0;
    State.PieceCount = 0;
    State.LevelAt = settings.pieces();
    State.Paused = false;
    NextPiece();
    window.PaintView();
    window.UpdateStatus();
}

void Game::NextPiece() {
    State.PieceType = State.NextType;
    State.NextType = random.Random(PieceTypes);
    State.PieceX = 5;
    State.PieceY = 1;
    State.Rotation = 0;
    State.PieceCount += 1;
    // With pieces at 100, LevelAt starts at 100; the 100th piece moves it to 200 and, with
    // nextlevel on, sets level 1. Once Level reaches MaxLevel, LevelAt stops advancing.
    if (State.Level < MaxLevel && State.PieceCount >= State.LevelAt) {
        // The schedule moves on even with levels frozen, so turning them on again
        // resumes at the next boundary instead of catching up.
        State.LevelAt += settings.pieces();
        if (settings.nextlevel())
            State.Level += 1;
    }
    // A piece that cannot appear ends the game; Tick then does nothing because Running is false.
    if (!PieceFits(State))
        GameOver();
    State.FallTicks = 0;
}

void Game::Tick() {
    if (!State.Running || State.Paused)
        return;
    // At level 0 the delay is 60, so FallTicks counts 0 .. 60 and the piece falls on every 61st
    // tick; at level 9 the delay is 0 and it falls on every tick.
    if (State.FallTicks < FallDelay[static_cast<size_t>(State.Level)]) {
        State.FallTicks += 1;
        return;
    }
    // The fall is tried first and undone if the piece no longer fits, so LockPiece writes the last
    // position that fitted.
    State.PieceY += 1;
    if (!PieceFits(State)) {
        State.PieceY -= 1;
        LockPiece();
    }
    window.PaintView();
    State.FallTicks = 0;
}

void Game::LockPiece() {
    const uint8_t code = LockedCode(State.PieceType);
    for (const Cell& cell : PieceCells(State))
        State.Board.SetCell(cell.Column, cell.Row, code);
    // The method is read at each lock, so a change made mid-game counts from the next lock.
    if (settings.Method() == 0)
        ClearLines();
    else
        ClearRectangles();
    // The next piece comes after clearing, so its fit is tested against the cleared board.
    NextPiece();
}

void Game::GameOver() {
    State.Running = false;
    // The caption is written into row 0 of the board itself, starting two columns into the view.
    for (int32_t i = 0; i < CaptionTiles; ++i)
        State.Board.SetCell(State.ViewColumn + 2 + i, 0, static_cast<uint8_t>(GameOverCaption + i));
    window.PaintView();
    window.EnterHighScore();
}

} // namespace kalvera
