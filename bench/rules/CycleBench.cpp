// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The game cycle and the player's commands at the starting width: each should take well under
// a microsecond. Where a step changes the board, the state is put back after it; the
// "restore" row is the cost of that alone.

#include "Rig.h"

#include <benchmark/benchmark.h>

namespace kalvera::bench {
namespace {

using Setup = void (*)(Rig&);
using Action = void (*)(Game&);

// A T piece in open space, mid-view.
void MidAir(Rig& rig) {
    rig.Place(PieceT, 0, 5, 5);
}

// A T piece resting on the floor: the next step down locks it.
void OnFloor(Rig& rig) {
    rig.Place(PieceT, 0, 5, BoardRows - 2);
}

// A T piece at the view's left and right edges: moving on turns the view.
void LeftEdge(Rig& rig) {
    rig.Place(PieceT, 0, 2, 5);
}
void RightEdge(Rig& rig) {
    rig.Place(PieceT, 0, 9, 5);
}

void NotRunning(Rig& rig) {
    rig.State.Running = false;
}

struct Step {
    const char* Name;
    Setup Prepare;
    Action Run;
};

constexpr Step Steps[] = {
    {"restore", MidAir, [](Game&) {}},
    {"Tick/locking", OnFloor,
     [](Game& g) {
         g.State.Level = MaxLevel;
         g.Tick();
     }},
    {"TogglePause", MidAir, [](Game& g) { g.TogglePause(); }},
    {"MoveLeft", MidAir, [](Game& g) { g.MoveLeft(); }},
    {"MoveLeft/turning view", LeftEdge, [](Game& g) { g.MoveLeft(); }},
    {"MoveRight", MidAir, [](Game& g) { g.MoveRight(); }},
    {"MoveRight/turning view", RightEdge, [](Game& g) { g.MoveRight(); }},
    {"Rotate", MidAir, [](Game& g) { g.Rotate(); }},
    {"StepDown", MidAir, [](Game& g) { g.StepDown(); }},
    {"StepDown/locking", OnFloor, [](Game& g) { g.StepDown(); }},
    {"DropPiece(false)", MidAir, [](Game& g) { g.ShiftDrop(); }},
    {"DropPiece(true)", MidAir, [](Game& g) { g.CtrlDrop(); }},
    {"Space/new game", NotRunning, [](Game& g) { g.Space(); }},
    {"NewGame", MidAir, [](Game& g) { g.NewGame(); }},
};

void RunStep(benchmark::State& st, const Step& step) {
    Rig rig;
    step.Prepare(rig);
    const GameState saved = rig.State;
    for (auto _ : st) {
        step.Run(rig.Play);
        benchmark::ClobberMemory();
        // Same sizes, so the board's bytes are copied without allocating.
        rig.State = saved;
    }
}

const bool registered = [] {
    for (const Step& step : Steps)
        benchmark::RegisterBenchmark(step.Name, RunStep, step);
    return true;
}();

// Ticks that only count: the piece waits at level 0.
void BM_TickCounting(benchmark::State& st) {
    Rig rig;
    MidAir(rig);
    for (auto _ : st) {
        rig.Play.Tick();
        rig.State.FallTicks = 0;
    }
}
BENCHMARK(BM_TickCounting)->Name("Tick/counting");

// Ticks at level 9: the piece falls a row on every one and asks for a repaint.
void BM_TickFalling(benchmark::State& st) {
    Rig rig;
    MidAir(rig);
    rig.State.Level = MaxLevel;
    for (auto _ : st) {
        rig.Play.Tick();
        if (rig.State.PieceY > 10)
            rig.State.PieceY = 1;
    }
}
BENCHMARK(BM_TickFalling)->Name("Tick/falling");

void BM_TickPaused(benchmark::State& st) {
    Rig rig;
    rig.State.Paused = true;
    for (auto _ : st)
        rig.Play.Tick();
}
BENCHMARK(BM_TickPaused)->Name("Tick/paused");

// LockPiece with 0 to 4 rows cleared: a vertical I piece drops into the one gap of the bottom
// rows; the rows it should not complete have a second gap.
void BM_LockPiece(benchmark::State& st) {
    const auto cleared = static_cast<int32_t>(st.range(0));
    Rig rig;
    constexpr int32_t Gap = 5;
    rig.Fill([cleared](int32_t c, int32_t r) {
        if (r < BoardRows - 4 || c == Gap)
            return Empty;
        const bool full = r >= BoardRows - cleared;
        return full || c != 0 ? Solid : Empty;
    });
    rig.Place(PieceI, 1, Gap, BoardRows - 3);
    const GameState saved = rig.State;
    for (auto _ : st) {
        rig.Play.LockPiece();
        benchmark::ClobberMemory();
        rig.State = saved;
    }
    st.counters["rows"] = static_cast<double>(cleared);
}
BENCHMARK(BM_LockPiece)->Name("LockPiece/rows")->DenseRange(0, 4);

} // namespace
} // namespace kalvera::bench
