// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

namespace kalvera {

void Game::GrowBoard() {
    State.Width += 1;
    const int32_t n = State.Width;
    Board& board = State.Board;
    board.Resize(n);
    for (int32_t i = 0; i < BoardRows; ++i) {
        const int32_t b = random.Random(n);
        for (int32_t j = n - 2; j >= b; --j)
            board.SetCell(j + 1, i, board.GetCell(j, i));
        int32_t m = 0;
        if (IsSolid(board.GetCell(b - 1, i))) {
            board.SetCell(b - 1, i, RightArrowBlock);
            m += 1;
        }
        if (IsSolid(board.GetCell(b + 1, i))) {
            board.SetCell(b + 1, i, LeftArrowBlock);
            m += 1;
        }
        // A new cell between two solid ones is a bridge, so growth opens no hole in a run.
        board.SetCell(b, i,
                      static_cast<uint8_t>(m == 2 ? FirstBridge + random.Random(BridgeVariants)
                                                  : FirstEmptyCode + random.Random(EmptyVariants)));
    }
}

} // namespace kalvera
