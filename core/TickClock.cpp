// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TickClock.h"

namespace kalvera {

TickClock::TickClock(int64_t frequency, int32_t period) : Frequency(frequency), Period(period) {}

void TickClock::Start(int64_t now) {
    Origin = now;
    Delivered = 0;
}

int32_t TickClock::Due(int64_t now) {
    // Whole milliseconds since Origin, seconds and the rest apart so that counts * 1000
    // cannot overflow on a long run of a high-frequency clock.
    const int64_t elapsed = now - Origin;
    const int64_t ms = elapsed / Frequency * 1000 + elapsed % Frequency * 1000 / Frequency;
    const int64_t passed = ms / Period;
    if (passed <= Delivered)
        return 0;
    int64_t due = passed - Delivered;
    if (due > MaxCatchUp)
        due = MaxCatchUp;
    // Dropped periods count as delivered, so the next call starts from now.
    Delivered = passed;
    return static_cast<int32_t>(due);
}

} // namespace kalvera
