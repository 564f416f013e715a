// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The passes whose work grows with the board's width: growth and line clearing at 11, 100,
// 1 000 and 10 000 columns, where the fitted complexity should come out as N; and the
// rectangle search at 1 000 columns.

#include "Rig.h"

#include <benchmark/benchmark.h>

namespace kalvera::bench {
namespace {

// A scattered board: about four cells in five solid.
uint8_t Scattered(int32_t c, int32_t r) {
    return (c * 7 + r * 3) % 5 == 0 ? Empty : Solid;
}

void BM_GrowBoard(benchmark::State& st) {
    const auto width = static_cast<int32_t>(st.range(0));
    Rig rig(width - 1);
    rig.Fill(Scattered);
    for (auto _ : st) {
        rig.Play.GrowBoard();
        benchmark::ClobberMemory();
        // Back to the old width; what the cells hold matters little to the cost.
        rig.State.Width = width - 1;
        rig.State.Board.Resize(width - 1);
    }
    st.SetComplexityN(width);
}
BENCHMARK(BM_GrowBoard)
    ->Name("GrowBoard/width")
    ->RangeMultiplier(10)
    ->Arg(11)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN);

// One full row at the bottom; every other row full but for its last cell, so each row is read
// to its end: the most reading a pass can do for one cleared row.
void BM_ClearLines(benchmark::State& st) {
    const auto width = static_cast<int32_t>(st.range(0));
    Rig rig(width);
    rig.Fill([width](int32_t c, int32_t r) {
        return r == BoardRows - 1 || (r > 0 && c < width - 1) ? Solid : Empty;
    });
    const GameState saved = rig.State;
    for (auto _ : st) {
        rig.Play.ClearLines();
        benchmark::ClobberMemory();
        rig.State = saved;
    }
    st.SetComplexityN(width);
}
BENCHMARK(BM_ClearLines)
    ->Name("ClearLines/width")
    ->Arg(11)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN);

// The rectangle search and removal at 1 000 columns on a scattered board, with (1) or without
// (0) a solid block of 250 columns by 4 rows at the bottom to clear.
void BM_ClearRectangles(benchmark::State& st) {
    constexpr int32_t Width = 1000;
    const bool block = st.range(0) != 0;
    Rig rig(Width);
    rig.Fill([block](int32_t c, int32_t r) {
        if (block && c >= 100 && c < 350 && r >= BoardRows - 4)
            return Solid;
        // Rows of short runs: nothing here is wide and tall enough to clear.
        return (c + r) % 3 == 0 ? Empty : Solid;
    });
    rig.Settings.Set(SettingIndex("Method"), 1);
    const GameState saved = rig.State;
    for (auto _ : st) {
        rig.Play.ClearRectangles();
        benchmark::ClobberMemory();
        rig.State = saved;
    }
}
BENCHMARK(BM_ClearRectangles)->Name("ClearRectangles/width:1000/block")->Arg(0)->Arg(1);

} // namespace
} // namespace kalvera::bench
