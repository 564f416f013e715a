// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartReport.h"

#include "ProbeApplication.h"

#include <cstdio>

namespace kalvera::bench {

double SinceMs(int64_t startNs, int64_t ns) {
    return static_cast<double>(ns - startNs) / 1e6;
}

int ReportStart(ProbeApplication& app, int64_t startNs, ResultLine line, int rssAfterMs) {
    // Waits up to 10 s for ProbeApplication to note the first frame.
    if (!RunUntil([&app] { return app.FirstFrameNs != 0; }, 10'000)) {
        std::fprintf(stderr, "no frame within 10 s\n");
        return 1;
    }
    // The memory reading is fixed relative to the start, not to the frame: with a 3000 ms target
    // and the frame at 900 ms, the loop runs about 2100 ms more; a later frame reads it at once.
    const int64_t rssAt = startNs + int64_t{rssAfterMs} * 1'000'000;
    const int64_t left = rssAt - MonotonicNs();
    // Integer division drops any remainder below one millisecond.
    if (left > 0)
        RunFor(static_cast<int>(left / 1'000'000));
    line.Add("first_paint_ms", SinceMs(startNs, app.FirstPaintEndNs))
        .Add("first_frame_ms", SinceMs(startNs, app.FirstFrameNs))
        .Add("first_frame_cpu_ms", app.FirstFrameCpu * 1000)
        .Add("rss_mib", ResidentMiB(), 2)
        .Print();
    return 0;
}

} // namespace kalvera::bench
