// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Board.h"

#include "Random.h"

#include <cstring>

namespace kalvera {

int32_t WrapColumn(int32_t column, int32_t width) {
    int32_t c = column % width;
    return c < 0 ? c + width : c;
}

void Board::StartupFill() {
    Cells.assign(static_cast<std::size_t>(StartWidth * BoardRows), 0);
}

void Board::NewGameFill(RandomSource& random) {
    Cells.assign(static_cast<std::size_t>(StartWidth * BoardRows), 0);
    for (uint8_t& cell : Cells)
        cell = static_cast<uint8_t>(FirstEmptyCode + random.Random(EmptyVariants));
}

void Board::DropRowsAbove(int32_t row) {
    // Columns are stored top to bottom, so each column's rows above `row` are one block.
    for (std::size_t start = 0; start < Cells.size(); start += BoardRows)
        std::memmove(&Cells[start + 1], &Cells[start], static_cast<std::size_t>(row));
}

void Board::Resize(int32_t width) {
    Cells.resize(static_cast<std::size_t>(width) * BoardRows, FirstEmptyCode);
}

} // namespace kalvera
