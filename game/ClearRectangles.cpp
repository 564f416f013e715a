// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "FindRectangle.h"

namespace kalvera {

void Game::ClearRectangles() {
    Board& board = State.Board;
    const int32_t width = State.Width;
    // A full row earns what one row earns under the line rule; other blocks pay by area.
    const int64_t rowPoints = 100 + 5 * (static_cast<int64_t>(width) - StartWidth);
    while (const std::optional<Rectangle> found = FindRectangle(board, width)) {
        const Rectangle& rect = *found;
        const int32_t h = rect.Height();
        for (int32_t i = 0; i < rect.Columns; ++i) {
            const int32_t col = rect.Column + i;
            for (int32_t r = rect.Top - 1; r >= 0; --r)
                board.SetCell(col, r + h, board.GetCell(col, r));
            for (int32_t r = 0; r < h; ++r)
                board.SetCell(col, r,
                              static_cast<uint8_t>(FirstEmptyCode + random.Random(EmptyVariants)));
        }
        State.Lines += h;
        AddScore(State, rowPoints * rect.Area() / width);
    }
    GrowthCheck();
}

} // namespace kalvera
