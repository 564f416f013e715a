// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Board.h"

#include <cstdint>
#include <optional>

namespace kalvera {

// A solid block of the board: rows Top .. Bottom, and Columns columns starting at Column and
// running rightwards around the seam.
struct Rectangle {
    int32_t Column;
    int32_t Top;
    int32_t Bottom;
    int32_t Columns;

    int32_t Height() const { return Bottom - Top + 1; }
    int64_t Area() const { return static_cast<int64_t>(Columns) * Height(); }
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

// The rectangle the "Rectangles" method clears next on a board `width` columns around, if any:
// every cell solid, row 0 left out, at least 4 columns, at least 2 rows unless it takes the
// whole ring, and at least as many cells as a full row. The largest area wins; ties go to the
// lowest bottom row, then the tallest, then the leftmost start column.
std::optional<Rectangle> FindRectangle(const Board& board, int32_t width);

} // namespace kalvera
