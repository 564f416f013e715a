// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvera {

// The performance counter as the core's clock readings: microseconds (ClockFrequency), for the
// timer's events.
int64_t ClockReading();

} // namespace kalvera
