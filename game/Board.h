// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CellCodes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvera {

class RandomSource;

// The board is 15 rows high and Width columns around; rows count from the top.
inline constexpr int32_t BoardRows = 15;
inline constexpr int32_t StartWidth = 11;

// Reduces any column index into 0 .. width - 1.
int32_t WrapColumn(int32_t column, int32_t width);

// The cylinder: one byte per cell, stored column by column (cell (c, r) is byte c * 15 + r).
// Every rule reads and writes it through GetCell/SetCell so that only this class reduces
// columns around the seam.

class Board {
public:
    Board() { StartupFill(); }

    int32_t Columns() const { return static_cast<int32_t>(Cells.size()) / BoardRows; }
    uint8_t GetCell(int32_t column, int32_t row) const { return Cells[Index(column, row)]; }
    void SetCell(int32_t column, int32_t row, uint8_t code) { Cells[Index(column, row)] = code; }

    // 11 columns of solid grey, what the window shows before the first game.
    void StartupFill();
    // 11 columns of empty cells, drawn in storage order.
    void NewGameFill(RandomSource& random);
    // Appends one column of 15 bytes; the caller writes them before anything reads them.
    void Resize(int32_t width);

    // Moves every row above `row` down by one, over it, in every column; row 0 keeps its
    // cells until the caller refills it.
    void DropRowsAbove(int32_t row);

    const std::vector<uint8_t>& Bytes() const { return Cells; }

private:
    std::size_t Index(int32_t column, int32_t row) const {
        const int32_t width = Columns();
        // Most columns are already in range: only the others pay for the reduction.
        const int32_t c = column >= 0 && column < width ? column : WrapColumn(column, width);
        return static_cast<std::size_t>(c) * BoardRows + static_cast<std::size_t>(row);
    }

    std::vector<uint8_t> Cells;
};

} // namespace kalvera
