// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindRectangle.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace kalvera {

namespace {

constexpr int32_t MinColumns = 4;
constexpr int32_t WordBits = 64;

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

// A set of columns as bits, one per column; the bits past the last column stay clear.
class Columns {
public:
    explicit Columns(int32_t width)
        : width(width), words(static_cast<size_t>((width + WordBits - 1) / WordBits), 0) {}

    void Add(int32_t c) { words[Word(c)] |= uint64_t{1} << (c % WordBits); }
    void Keep(const Columns& other) {
        for (size_t i = 0; i < words.size(); ++i)
            words[i] &= other.words[i];
    }
    int32_t Count() const {
        int32_t n = 0;
        for (const uint64_t w : words)
            n += std::popcount(w);
        return n;
    }
    bool Has(int32_t c) const { return (words[Word(c)] >> (c % WordBits) & 1) != 0; }
    // The first column from `from` on that is (or, with `in` false, is not) in the set;
    // the width when there is none.
    int32_t Next(int32_t from, bool in) const {
        for (int32_t c = from; c < width; c = (c / WordBits + 1) * WordBits) {
            const uint64_t w = in ? words[Word(c)] : ~words[Word(c)];
            const uint64_t ahead = w & (~uint64_t{0} << (c % WordBits));
            // The clear bits past the last column end every search for a missing column.
            if (ahead != 0)
                return c - c % WordBits + std::countr_zero(ahead);
        }
        return width;
    }

    // The last column up to `from` that is (or, with `in` false, is not) in the set; -1 when
    // there is none.
    int32_t Previous(int32_t from, bool in) const {
        for (int32_t c = from; c >= 0; c -= c % WordBits + 1) {
            const uint64_t w = in ? words[Word(c)] : ~words[Word(c)];
            const uint64_t behind = w & (~uint64_t{0} >> (WordBits - 1 - c % WordBits));
            if (behind != 0)
                return c - c % WordBits + WordBits - 1 - std::countl_zero(behind);
        }
        return -1;
    }

private:
    static size_t Word(int32_t c) { return static_cast<size_t>(c / WordBits); }

    int32_t width;
    std::vector<uint64_t> words;
};

// Rows 0 .. 14, each as the set of its solid columns.
std::vector<Columns> SolidColumns(const Board& board, int32_t width) {
    std::vector<Columns> rows(BoardRows, Columns(width));
    // Every cell is read once, in storage order; no column here needs wrapping.
    const std::vector<uint8_t>& cells = board.Bytes();
    for (int32_t c = 0; c < width; ++c)
        for (int32_t r = 0; r < BoardRows; ++r)
            if (IsSolid(cells[static_cast<size_t>(c) * BoardRows + static_cast<size_t>(r)]))
                rows[static_cast<size_t>(r)].Add(c);
    return rows;
}

} // namespace

std::optional<Rectangle> FindRectangle(const Board& board, int32_t width) {
    const std::vector<Columns> rows = SolidColumns(board, width);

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
        Columns band = rows[static_cast<size_t>(t)];
        for (int32_t b = t; b < BoardRows; ++b) {
            if (b > t)
                band.Keep(rows[static_cast<size_t>(b)]);
            const int32_t h = b - t + 1;
            const int32_t count = band.Count();
            if (count == 0)
                break;
            if (count == width) {
                offer({0, t, b, width});
                continue;
            }
            // The shortest run that could still be taken; no shorter one needs finding.
            const int64_t cells = best ? std::max<int64_t>(width, best->Area()) : width;
            const auto need =
                static_cast<int32_t>(std::max<int64_t>(MinColumns, (cells + h - 1) / h));
            if (count < need)
                continue;
            // A run at least that long holds one of the columns need - 1, 2 need - 1, ..., or
            // the last column when it runs on across the seam: only those are looked at.
            int32_t done = 0;
            for (int32_t s = need - 1;; s += need) {
                s = std::min(s, width - 1);
                if (s >= done && band.Has(s)) {
                    const int32_t start = band.Previous(s, false) + 1;
                    const int32_t end = band.Next(s, false);
                    // A run reaching the last column goes on from column 0; the part of it
                    // from column 0 is no run of its own.
                    if (end == width)
                        offer({start, t, b, end - start + band.Next(0, false)});
                    else if (start > 0 || !band.Has(width - 1))
                        offer({start, t, b, end - start});
                    done = end;
                }
                if (s == width - 1)
                    break;
            }
        }
    }
    return best;
}

} // namespace kalvera
