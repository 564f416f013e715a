// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewCells.h"

#include "Pieces.h"

namespace kalvera {

namespace {

// Column-major: cell (2, 7) is 2 * 15 + 7 = 37.
constexpr size_t At(int32_t column, int32_t row) {
    return static_cast<size_t>(column * BoardRows + row);
}

} // namespace

ViewCells ComposeView(const GameState& state) {
    ViewCells view{};
    // The board is not read here, so nothing of the game shows through the pause screen.
    if (state.Paused) {
        // The pause screen hides the game.
        view.fill(PauseBackdrop);
        for (int32_t i = 0; i < CaptionTiles; ++i)
            view[At(2 + i, 7)] = static_cast<uint8_t>(PauseCaption + i);
        return view;
    }
    const Board& board = state.Board;
    // Each view column c shows board column ViewColumn + c, handed to GetCell unchanged.
    for (int32_t c = 0; c < ViewColumns; ++c)
        for (int32_t r = 0; r < BoardRows; ++r)
            view[At(c, r)] = board.GetCell(state.ViewColumn + c, r);
    if (!state.Running)
        return view;
    // The piece is drawn over the board without a fit check; its cells lie in the view because
    // PieceX is a view column.
    const uint8_t piece = FallingCode(state.PieceType);
    view[At(state.PieceX, state.PieceY)] = piece;
    for (int32_t i = 0; i < 3; ++i) {
        const Offset o = BlockOffset(state.PieceType, state.Rotation, i);
        view[At(state.PieceX + o.dx, state.PieceY + o.dy)] = piece;
    }
    // The top-right tile shows the next piece's icon only while it holds no solid code, so that
    // block stays visible.
    uint8_t& corner = view[At(ViewColumns - 1, 0)];
    if (!IsSolid(corner))
        corner = NextIconCode(state.NextType);
    return view;
}

} // namespace kalvera
