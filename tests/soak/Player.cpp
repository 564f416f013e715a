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

// How good the board looks with the piece locked in the four `cells`.
double Value(const Board& board, int32_t width, const std::array<Cell, 4>& cells) {
    std::vector<bool> solid(static_cast<std::size_t>(width) * BoardRows);
    const auto at = [width](int32_t column, int32_t row) {
        return static_cast<std::size_t>(WrapColumn(column, width) * BoardRows + row);
    };
    for (int32_t c = 0; c < width; ++c)
        for (int32_t r = 0; r < BoardRows; ++r)
            solid[at(c, r)] = IsSolid(board.GetCell(c, r));
    for (const Cell& cell : cells)
        solid[at(cell.Column, cell.Row)] = true;

    int32_t lines = 0;
    for (int32_t r = 1; r < BoardRows; ++r) {
        bool full = true;
        for (int32_t c = 0; c < width && full; ++c)
            full = solid[at(c, r)];
        lines += full ? 1 : 0;
    }
    std::vector<int32_t> heights(static_cast<std::size_t>(width));
    int32_t holes = 0;
    for (int32_t c = 0; c < width; ++c) {
        int32_t top = BoardRows;
        for (int32_t r = 0; r < BoardRows; ++r) {
            if (solid[at(c, r)])
                top = std::min(top, r);
            else if (top < r)
                holes += 1;
        }
        heights[static_cast<std::size_t>(c)] = BoardRows - top;
    }
    int32_t height = 0;
    int32_t bumps = 0;
    for (int32_t c = 0; c < width; ++c) {
        height += heights[static_cast<std::size_t>(c)];
        bumps += std::abs(heights[static_cast<std::size_t>(c)] -
                          heights[static_cast<std::size_t>((c + 1) % width)]);
    }
    return LineWeight * lines + HeightWeight * height + HoleWeight * holes + BumpWeight * bumps;
}

} // namespace

std::optional<Placement> BestPlacement(const GameState& state) {
    const int32_t turns =
        std::max<int32_t>(1, RotationCount[static_cast<std::size_t>(state.PieceType)]);
    std::optional<Placement> best;
    double bestValue = 0;
    GameState probe = state;
    probe.ViewColumn = 0;
    for (int32_t rotation = 0; rotation < turns; ++rotation) {
        for (int32_t column = 0; column < state.Width; ++column) {
            probe.Rotation = rotation;
            probe.PieceX = column; // only the sum with ViewColumn counts for the fit test
            probe.PieceY = state.PieceY;
            if (!PieceFits(probe))
                continue;
            while (PieceFits(probe))
                probe.PieceY += 1;
            probe.PieceY -= 1;
            const double value = Value(state.Board, state.Width, PieceCells(probe));
            if (!best || value > bestValue) {
                best = Placement{rotation, column};
                bestValue = value;
            }
        }
    }
    return best;
}

} // namespace kalvera::soak
