// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Window.h"

#include "Invariants.h"

#include "game/CellCodes.h"

namespace kalvera::soak {

void WindowCheck::Fail(const std::string& fault) {
    // Keeps only the first failure; later ones are dropped.
    if (Broken.empty())
        Broken = fault;
}

void WindowCheck::Painted(const ViewCells& view, const GameState& state) {
    for (const uint8_t code : view) {
        if (!ViewCode(code))
            Fail("the view shows code " + std::to_string(code));
    }
    if (state.Running && !state.Paused) {
        // The view is laid out column-major like the board but indexed by PieceX alone, so its
        // column 0 is the board's ViewColumn. The pivot cell must show the falling code for the
        // piece type.
        const uint8_t pivot =
            view[static_cast<std::size_t>(state.PieceX * BoardRows + state.PieceY)];
        if (pivot != FallingCode(state.PieceType))
            Fail("the view does not show the falling piece at its pivot");
    }
}

void WindowCheck::GameEnded(const GameState& state) {
    GameOvers += 1;
    for (int32_t i = 0; i < CaptionTiles; ++i) {
        // The caption tiles are expected as consecutive codes GameOverCaption + i in the top row,
        // starting two columns right of ViewColumn.
        if (state.Board.GetCell(state.ViewColumn + 2 + i, 0) != GameOverCaption + i)
            Fail("game over without its caption in the top row");
    }
}

void WindowCheck::TableShown(const HighScoreTable& table) {
    for (std::size_t i = 1; i < HighScoreCount; ++i) {
        // Scores must never increase down the table: each entry is at most the one above it.
        if (table.Entries[i - 1].score < table.Entries[i].score)
            Fail("the high-score table is out of order");
    }
}

} // namespace kalvera::soak
