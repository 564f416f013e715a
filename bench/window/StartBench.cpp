// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's start-up: from the exec of the program to its first frame, the time each step of
// the main routine took, and the resident memory a while after the start.
// Usage: kalvera-bench-start [seconds before the memory is read, default 3]

#include "ProbeApplication.h"
#include "RealWindows.h"
#include "Relaunch.h"
#include "StartReport.h"

#include <cstdlib>

using namespace kalvera::bench;

int main(int argc, char** argv) {
    const int64_t start = StartTimeNs(argv);
    ResultLine line;
    line.Add("main_ms", SinceMs(start, MonotonicNs()));
    const int rssAfterMs = argc > 1 ? static_cast<int>(std::atof(argv[1]) * 1000) : 3000;

    ScratchScores scores;
    PrepareApplication();
    ProbeApplication app(argc, argv);
    line.Add("app_ms", SinceMs(start, MonotonicNs()));
    RealWindows windows([&](const char* step) {
        line.Add(std::string(step) + "_ms", SinceMs(start, MonotonicNs()));
    });
    app.WatchView(windows.hoofd.get());
    windows.hoofd->show();
    line.Add("shown_ms", SinceMs(start, MonotonicNs()));
    return ReportStart(app, start, line, rssAfterMs);
}
