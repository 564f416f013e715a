// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare-window yardstick, measured the way the game is.
// Usage: kalvera-bench-floor start [seconds before the memory is read, default 3]
//        kalvera-bench-floor idle|repaint [seconds, default 10]
// start: exec to first frame and resident memory; idle: the 10 ms timer runs and does nothing;
// repaint: the timer repaints the tiles on every tick.

#include "FloorWindow.h"
#include "Measure.h"
#include "ProbeApplication.h"
#include "Relaunch.h"
#include "StartReport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace kalvera::bench;

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    const bool start = std::strcmp(mode, "start") == 0;
    const bool repaint = std::strcmp(mode, "repaint") == 0;
    if (!start && !repaint && std::strcmp(mode, "idle") != 0) {
        std::fprintf(stderr, "usage: %s start|idle|repaint [seconds]\n", argv[0]);
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : start ? 3 : 10;
    const int64_t startNs = start ? StartTimeNs(argv) : 0;
    ResultLine line;
    if (start)
        line.Add("main_ms", SinceMs(startNs, MonotonicNs()));

    ProbeApplication app(argc, argv);
    if (start)
        line.Add("app_ms", SinceMs(startNs, MonotonicNs()));
    FloorWindow window(repaint);
    app.WatchView(&window);
    app.WatchTimer("FloorTimer");
    window.show();
    if (start)
        return ReportStart(app, startNs, line.Add("shown_ms", SinceMs(startNs, MonotonicNs())),
                           static_cast<int>(seconds * 1000));

    window.Ticker.start();
    RunFor(500);
    app.ResetCounts();
    const CpuMeter meter;
    RunFor(static_cast<int>(seconds * 1000));
    const double wall = meter.Seconds();
    ResultLine()
        .Add("mode", mode)
        .Add("cpu_percent", meter.Percent(), 2)
        .Add("ticks_per_s", static_cast<double>(app.TimerEvents) / wall, 2)
        .Add("paints_per_s", static_cast<double>(app.PaintMicros.size()) / wall, 2)
        .Add("paint_median_us", Median(app.PaintMicros), 1)
        .Print();
    return 0;
}
