// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvera {

// Counts the timer's 10 ms periods on a monotonic clock. Windows delivers a 10 ms timer about
// 64 times a second and every toolkit's timers come late under load, so each timer event runs
// one tick for every period that has passed since the last (Thoofd::Timer1Timer), and the game
// keeps its 100 ticks a second.
class TickClock {
public:
    // `frequency`: the clock's counts per second; `period`: the tick's length in ms.
    TickClock(int64_t frequency, int32_t period);

    // The timer starts now: no period has passed yet.
    void Start(int64_t now);
    // The ticks due at `now` since the last call, counted as delivered. After a long stall
    // (the window dragged, the machine suspended) at most MaxCatchUp are due and the rest are
    // dropped, so the game does not race through seconds of ticks at once; a busy machine's
    // shorter delays are made up in full.
    int32_t Due(int64_t now);

    static constexpr int32_t MaxCatchUp = 25; // a quarter of a second

private:
    int64_t Frequency;
    int32_t Period;
    int64_t Origin = 0;    // the clock's reading at Start
    int64_t Delivered = 0; // periods counted since Origin
};

} // namespace kalvera
