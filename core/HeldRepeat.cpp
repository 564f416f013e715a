// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeldRepeat.h"

namespace kalvera {

void HeldRepeat::Press(int32_t id, int64_t now) {
    held = id;
    next = now + RepeatDelay;
}

void HeldRepeat::Release(int32_t id) {
    if (id == held)
        held = None;
}

bool HeldRepeat::Due(int64_t now) {
    if (held == None || now < next)
        return false;
    next += RepeatPeriod;
    // After a stall the period counts from now: the missed repeats are dropped.
    if (next <= now)
        next = now + RepeatPeriod;
    return true;
}

} // namespace kalvera
