// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TickPump.h"

namespace kalvera {

namespace {
// The counter's ticks per second, read once so the TickClock can turn counter readings into
// periods.
int64_t Frequency() {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
}
} // namespace

TickPump::TickPump(int32_t period) : Period(period), Clock(Frequency(), period) {}

int64_t TickPump::Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

void TickPump::Run(HWND window, bool running) {
    On = running;
    if (running) {
        // Bumping Starts lets a Deliver loop already running see the restart and stop early, even
        // though On stays true.
        ++Starts;
        Clock.Start(Now());
        SetTimer(window, TimerId, static_cast<UINT>(Period), nullptr);
    } else {
        // On is already false, so a Deliver loop stops after its current tick.
        KillTimer(window, TimerId);
    }
}

} // namespace kalvera
