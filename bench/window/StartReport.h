// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Measure.h"

#include <cstdint>

namespace kalvera::bench {

class ProbeApplication;

// Runs the event loop to the watched view's first frame, then on to `rssAfterMs` after the
// start, and prints `line` with the first paint and the first frame (milliseconds since the
// start), the CPU time used up to that frame and the resident memory then. Returns the exit
// status: 1 if no frame came.
int ReportStart(ProbeApplication& app, int64_t startNs, ResultLine line, int rssAfterMs);

// Milliseconds from `startNs` to `ns`.
double SinceMs(int64_t startNs, int64_t ns);

} // namespace kalvera::bench
