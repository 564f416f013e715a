// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The game at its fastest level through the real window and its real timer: CPU use, ticks
// delivered per second and the paint event's median.
// Usage: kalvera-bench-play [seconds, default 10]
//
// The game is started with the Space key, then held at level 9, where the piece falls a row
// on every tick and the view is repainted each time. To keep it from ending, the board is
// emptied between two ticks whenever a block lies in its top eight rows: a new piece then
// always fits, and the game goes on as a player's would, one lock after another.

#include "Measure.h"
#include "ProbeApplication.h"
#include "RealWindows.h"
#include "bench/KeepPlaying.h"

#include <QKeyEvent>

#include <cstdio>
#include <cstdlib>

using namespace kalvera;
using namespace kalvera::bench;

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    ScratchScores scores;
    PrepareApplication();
    ProbeApplication app(argc, argv);
    RealWindows windows;
    HoofdWindow& hoofd = *windows.hoofd;
    app.WatchView(&hoofd);
    hoofd.show();
    hoofd.activateWindow();
    if (!RunUntil([&hoofd] { return hoofd.IsActiveForTicks(); }, 5000)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&hoofd, &space);
    GameState& state = hoofd.game().State;
    state.Level = MaxLevel;
    app.WatchTimer("Timer1", [&state] { KeepPlaying(state); });
    RunFor(500); // settle

    app.ResetCounts();
    const int32_t piecesBefore = state.PieceCount;
    const CpuMeter meter;
    RunFor(static_cast<int>(seconds * 1000));
    const double wall = meter.Seconds();
    const double cpu = meter.Percent();

    ResultLine()
        .Add("seconds", wall, 2)
        .Add("cpu_percent", cpu, 2)
        .Add("ticks_per_s", static_cast<double>(app.TimerEvents) / wall, 2)
        .Add("paints_per_s", static_cast<double>(app.PaintMicros.size()) / wall, 2)
        .Add("paint_median_us", Median(app.PaintMicros), 1)
        .Add("pieces", state.PieceCount - piecesBefore, 0)
        .Add("running", state.Running ? "yes" : "no")
        .Print();
    return state.Running ? 0 : 1;
}
