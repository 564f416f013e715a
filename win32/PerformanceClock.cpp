// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PerformanceClock.h"

#include "core/Thoofd.h"

#include <windows.h>

namespace kalvera {

int64_t ClockReading() {
    static const int64_t frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    // Seconds and the rest apart, so that counts * ClockFrequency cannot overflow.
    const int64_t counts = t.QuadPart;
    return counts / frequency * ClockFrequency + counts % frequency * ClockFrequency / frequency;
}

} // namespace kalvera
