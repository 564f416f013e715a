// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

namespace kalvera {

namespace {

// A row is full when each of columns 0 .. width - 1 holds a solid code.
bool RowFull(const Board& board, int32_t row, int32_t width) {
    for (int32_t k = 0; k < width; ++k)
        if (!IsSolid(board.GetCell(k, row)))
            return false;
    return true;
}

// round(score / 4), an exact half going to the even neighbour.
int64_t QuarterRoundedToEven(int32_t score) {
    const int64_t q = score / 4;
    // For example, 10 gives q 2 with remainder 2 and stays 2, while 14 gives q 3 with remainder 2
    // and becomes 4.
    switch (score % 4) {
    case 3:
        return q + 1;
    case 2:
        return q % 2 == 0 ? q : q + 1;
    default:
        return q;
    }
}

} // namespace

// Points rise with every column past the start width; for example, two rows on a 13-column board
// earn 200 + 10 * 2 = 220.
int64_t LinePoints(int32_t rows, int32_t width, int32_t score) {
    const int64_t extra = static_cast<int64_t>(width) - StartWidth;
    switch (rows) {
    case 0:
        return 0;
    case 1:
        return 100 + 5 * extra;
    case 2:
        return 200 + 10 * extra;
    case 3:
        return 500 + 20 * extra;
    default:
        // More than four rows at once can only come from rows left standing earlier;
        // they score as four.
        return QuarterRoundedToEven(score) + 1000 + 100 * extra;
    }
}

void Game::ClearLines() {
    Board& board = State.Board;
    const int32_t width = State.Width;
    int32_t n = 0;
    int32_t b = BoardRows - 1;
    // Scans from the bottom and checks row b again after a clear, as the row above has dropped
    // into it; row 0 is never tested but is refilled with empty cells after each drop.
    while (b > 0) {
        if (!RowFull(board, b, width)) {
            b -= 1;
            continue;
        }
        n += 1;
        board.DropRowsAbove(b);
        for (int32_t k = 0; k < width; ++k)
            board.SetCell(k, 0,
                          static_cast<uint8_t>(FirstEmptyCode + random.Random(EmptyVariants)));
        State.Lines += 1;
    }
    // All rows cleared in one pass score together, so several at once earn more than singles.
    AddScore(State, LinePoints(n, width, State.Score));
    GrowthCheck();
}

void Game::GrowthCheck() {
    if (State.Lines < State.GrowAt)
        return;
    if (settings.Growth())
        GrowBoard();
    // GrowAt advances whenever it is reached, whether or not growth is on.
    State.GrowAt += settings.lvls();
}

} // namespace kalvera
