// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TickClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kalvera {
namespace {

constexpr int64_t Frequency = 10'000'000; // the performance counter's usual 100 ns
constexpr int64_t Ms = Frequency / 1000;

TEST(TickClock, CountsWholePeriodsOnce) {
    TickClock clock(Frequency, 10);
    clock.Start(7 * Ms);
    struct Step {
        int64_t At; // ms after the start
        int32_t Due;
    };
    constexpr Step steps[] = {{9, 0}, {10, 1}, {10, 0}, {19, 0}, {35, 2}, {40, 1}, {41, 0}};
    for (const Step& step : steps)
        EXPECT_EQ(clock.Due((7 + step.At) * Ms), step.Due) << step.At << " ms";
}

TEST(TickClock, DeliversOneHundredTicksASecondFromSlowerMessages) {
    // Timer messages as Windows sends them for a 10 ms timer (64 a second) and as Wine does
    // (60 a second, a little uneven).
    for (const int64_t gap : {Frequency / 64, Frequency / 60 + 3 * Ms / 10}) {
        TickClock clock(Frequency, 10);
        clock.Start(0);
        int64_t ticks = 0;
        int64_t at = gap;
        for (; at <= 10 * Frequency; at += gap)
            ticks += clock.Due(at);
        EXPECT_EQ(ticks, (at - gap) / (10 * Ms)) << "gap " << gap;
    }
}

TEST(TickClock, DropsTheBacklogOfALongStall) {
    TickClock clock(Frequency, 10);
    clock.Start(0);
    EXPECT_EQ(clock.Due(5 * Frequency), TickClock::MaxCatchUp);
    EXPECT_EQ(clock.Due(5 * Frequency + 10 * Ms), 1);
}

TEST(TickClock, StartsAfreshAndDoesNotOverflowOnALongRun) {
    // A nanosecond clock read after many years: counts times 1000 would not fit.
    constexpr int64_t Nanoseconds = 1'000'000'000;
    const int64_t late = std::numeric_limits<int64_t>::max() / 2;
    TickClock clock(Nanoseconds, 10);
    clock.Start(0);
    EXPECT_EQ(clock.Due(late), TickClock::MaxCatchUp);
    EXPECT_EQ(clock.Due(late + Nanoseconds / 100), 1);
    clock.Start(late);
    EXPECT_EQ(clock.Due(late + Nanoseconds / 100 - 1), 0);
    EXPECT_EQ(clock.Due(late + Nanoseconds / 100), 1);
}

} // namespace
} // namespace kalvera
