// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TickClock.h"

#include <cstdint>

#include <windows.h>

namespace kalvera {

// The 10 ms timer of a window: a system timer wakes the window, and each WM_TIMER runs one
// tick for every period the performance counter says has passed.
class TickPump {
public:
    explicit TickPump(int32_t period);

    // Starts or stops the window's timer; a stopped timer sends no messages at all.
    void Run(HWND window, bool running);
    bool Running() const { return On; }
    // The timer's WM_TIMER: calls tick() for each period due, stopping early when a tick
    // stopped the timer or started it afresh (a dialog came and went).
    template <class Tick> void Deliver(Tick&& tick) {
        const uint32_t starts = Starts;
        for (int32_t due = Clock.Due(Now()); due > 0 && On && starts == Starts; --due)
            tick();
    }

    static constexpr UINT_PTR TimerId = 1;

private:
    static int64_t Now();

    int32_t Period;
    TickClock Clock;
    bool On = false;
    uint32_t Starts = 0;
};

} // namespace kalvera
