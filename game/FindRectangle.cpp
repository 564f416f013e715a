#include "FindRectangle.h"

#include <vector>

namespace kalvera {

namespace {

constexpr int32_t MinColumns = 4;

// Whether `a` goes before `b`.
bool Better(const Rectangle& a, const Rectangle& b) {
    if (a.Area() != b.Area())
        return a.Area() > b.Area();
    if (a.Bottom != b.Bottom)
        return a.Bottom > b.Bottom;
    if (a.Height() != b.Height())
        return a.Height() > b.Height();
    return a.Column < b.Column;
}

// Per column, bit r set when row r is solid.
std::vector<uint16_t> SolidRows(const Board& board, int32_t width) {
    std::vector<uint16_t> rows(static_cast<size_t>(width), 0);
    for (int32_t c = 0; c < width; ++c)
        for (int32_t r = 0; r < BoardRows; ++r)
            if (IsSolid(board.GetCell(c, r)))
                rows[static_cast<size_t>(c)] |= static_cast<uint16_t>(1u << r);
    return rows;
}

} // namespace

std::optional<Rectangle> FindRectangle(const Board& board, int32_t width) {
    const std::vector<uint16_t> solid = SolidRows(board, width);
    const auto columnSolid = [&](int32_t c, uint16_t rows) {
        return (solid[static_cast<size_t>(c)] & rows) == rows;
    };

    std::optional<Rectangle> best;
    const auto offer = [&](const Rectangle& r) {
        if (r.Columns < MinColumns || (r.Height() < 2 && r.Columns != width) || r.Area() < width)
            return;
        if (!best || Better(r, *best))
            best = r;
    };

    // For each band of rows only runs of columns that cannot be widened need a look: a
    // narrower rectangle in the same run loses on area.
    for (int32_t t = 1; t < BoardRows; ++t) {
        uint16_t rows = 0;
        for (int32_t b = t; b < BoardRows; ++b) {
            rows = static_cast<uint16_t>(rows | (1u << b));
            int32_t gap = 0;
            while (gap < width && columnSolid(gap, rows))
                ++gap;
            if (gap == width) {
                offer({0, t, b, width});
                continue;
            }
            // Walk once around the ring from just after a gap, so no run is cut at the seam.
            int32_t start = 0;
            int32_t length = 0;
            for (int32_t k = gap + 1; k <= gap + width; ++k) {
                const int32_t c = k < width ? k : k - width;
                if (columnSolid(c, rows)) {
                    if (length == 0)
                        start = c;
                    ++length;
                    continue;
                }
                if (length > 0)
                    offer({start, t, b, length});
                length = 0;
            }
        }
    }
    return best;
}

} // namespace kalvera
