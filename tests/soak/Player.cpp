// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Player.h"

#include "game/Pieces.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kalvera::soak {
namespace {

// Weights of a well-known linear evaluation of a stacking position.
constexpr double LineWeight = 0.76;
constexpr double HeightWeight = -0.51;
constexpr double HoleWeight = -0.36;
constexpr double BumpWeight = -0.18;

// The board's solid cells, column by column like the board itself.
class Solid {
public:
    explicit Solid(const Board& board, int32_t width)
        : width(width), cells(static_cast<std::size_t>(width) * BoardRows) {
        for (int32_t c = 0; c < width; ++c)
            for (int32_t r = 0; r < BoardRows; ++r)
                cells[At(c, r)] = IsSolid(board.GetCell(c, r));
    }

    // How good the board looks with a piece locked in the four `piece` cells.
    double ValueWith(const std::array<Cell, 4>& piece) {
        // Marks the piece solid, scores the board, then clears the four cells again; this restores
        // the snapshot because a fitting piece lies only on empty cells, and it lets one Solid
        // serve every candidate.
        for (const Cell& cell : piece)
            cells[At(cell.Column, cell.Row)] = true;
        const double value = Value();
        for (const Cell& cell : piece)
            cells[At(cell.Column, cell.Row)] = false;
        return value;
    }

private:
    std::size_t At(int32_t column, int32_t row) const {
        // WrapColumn lets piece columns past either edge land on the other side of the cylinder.
        return static_cast<std::size_t>(WrapColumn(column, width) * BoardRows + row);
    }

    double Value() const {
        int32_t lines = 0;
        // Row 0 is never counted as a full line; the scan starts at row 1.
        for (int32_t r = 1; r < BoardRows; ++r) {
            bool full = true;
            for (int32_t c = 0; c < width && full; ++c)
                full = cells[At(c, r)];
            lines += full ? 1 : 0;
        }
        int32_t height = 0;
        int32_t holes = 0;
        int32_t bumps = 0;
        int32_t first = 0;
        int32_t previous = 0;
        for (int32_t c = 0; c < width; ++c) {
            int32_t top = BoardRows;
            // `top` is the highest solid row, where smaller means higher; each empty cell below it
            // counts as a hole. A column whose cells are solid at rows 5 and 7 only has top 5 and
            // counts row 6 and every empty row below 7 as holes.
            for (int32_t r = 0; r < BoardRows; ++r) {
                if (cells[At(c, r)])
                    top = std::min(top, r);
                else if (top < r)
                    holes += 1;
            }
            // An empty column keeps `top` at BoardRows and so has height 0.
            const int32_t h = BoardRows - top;
            height += h;
            if (c == 0)
                first = h;
            else
                bumps += std::abs(h - previous);
            previous = h;
        }
        // On the cylinder, the last column borders the first, so that step also counts toward
        // bumpiness.
        bumps += std::abs(first - previous); // around the seam
        return LineWeight * lines + HeightWeight * height + HoleWeight * holes + BumpWeight * bumps;
    }

    int32_t width;
    std::vector<uint8_t> cells;
};

} // namespace

std::optional<Placement> BestPlacement(const GameState& state) {
    // Tries at least one rotation, even for a piece type whose RotationCount is 0.
    const int32_t turns =
        std::max<int32_t>(1, RotationCount[static_cast<std::size_t>(state.PieceType)]);
    std::optional<Placement> best;
    // bestValue is read only once `best` is set, so its starting value never decides anything.
    double bestValue = 0;
    Solid solid(state.Board, state.Width);
    GameState probe = state;
    // With ViewColumn at 0, PieceX is the board column itself.
    probe.ViewColumn = 0;
    for (int32_t rotation = 0; rotation < turns; ++rotation) {
        for (int32_t column = 0; column < state.Width; ++column) {
            probe.Rotation = rotation;
            probe.PieceX = column; // only the sum with ViewColumn counts for the fit test
            probe.PieceY = state.PieceY;
            // A column where the piece does not fit at its current height is skipped; the path
            // there is not checked.
            if (!PieceFits(probe))
                continue;
            // Drops the piece one row at a time until it no longer fits, then steps back one row
            // to its resting row.
            while (PieceFits(probe))
                probe.PieceY += 1;
            probe.PieceY -= 1;
            const double value = solid.ValueWith(PieceCells(probe));
            // The strict comparison keeps the first of equal values, which is the lowest rotation
            // and then the lowest column.
            if (!best || value > bestValue) {
                best = Placement{rotation, column};
                bestValue = value;
            }
        }
    }
    return best;
}

} // namespace kalvera::soak
