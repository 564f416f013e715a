// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"

#include "Pieces.h"

namespace kalvera {

std::array<Cell, 4> PieceCells(const GameState& state) {
    const int32_t a = state.ViewColumn + state.PieceX;
    std::array<Cell, 4> cells{{{a, state.PieceY}, {}, {}, {}}};
    for (int32_t i = 0; i < 3; ++i) {
        const Offset o = BlockOffset(state.PieceType, state.Rotation, i);
        cells[static_cast<size_t>(i) + 1] = {a + o.dx, state.PieceY + o.dy};
    }
    return cells;
}

bool PieceFits(const GameState& state) {
    // The pivot's row is checked like the blocks': a fall probe can put it in row 15.
    for (const Cell& cell : PieceCells(state)) {
        if (cell.Row < 0 || cell.Row >= BoardRows)
            return false;
        if (IsSolid(state.Board.GetCell(cell.Column, cell.Row)))
            return false;
    }
    return true;
}

} // namespace kalvera
