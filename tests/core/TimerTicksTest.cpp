// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingFrontend.h"

#include <gtest/gtest.h>

namespace kalvera::test {
namespace {

using Calls = std::vector<std::string>;

// A timer event runs every period passed since the last one, as that many single events would;
// a stall's backlog is capped and a reading short of a period runs nothing.
TEST(TimerTicks, RunThePeriodsDueSinceTheLastEvent) {
    struct Case {
        const char* What;
        int64_t Elapsed; // since the last event
        int32_t Ran;
    };
    const Case cases[] = {
        {"one period", TickPeriod, 1},
        {"three periods at once", 3 * TickPeriod, 3},
        {"short of two periods", 2 * TickPeriod - 1, 1},
        {"short of a period", TickPeriod - 1, 0},
        {"a stall of ten seconds", 10 * ClockFrequency, TickClock::MaxCatchUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CoreRig rig, single;
        rig.Start();
        single.Start();
        EXPECT_EQ(rig.Tick(), 1); // the timer's first event: a period after it started
        single.Tick();
        rig.Now += c.Elapsed;
        EXPECT_EQ(rig.Core.Timer1Timer(rig.Now, true), c.Ran);
        for (int32_t i = 0; i < c.Ran; ++i)
            single.Tick();
        EXPECT_EQ(rig.Core.State().FallTicks, single.Core.State().FallTicks);
        EXPECT_EQ(rig.Core.State().PieceY, single.Core.State().PieceY);
        // The dropped backlog is gone: the next period runs one tick.
        EXPECT_EQ(rig.Tick(), 1);
    }
}

// The tick that ends the game ends the event's run, whether the dialogs that follow close at
// once or stay up: no tick of the backlog reaches the finished game or the dialog.
TEST(TimerTicks, StopAtTheTickThatEndsTheGame) {
    struct Case {
        const char* What;
        std::vector<NameAnswer> Names;
    };
    const Case cases[] = {
        {"the name dialog stays up", {}},
        {"the dialogs close at once", {{true, "Eve"}}},
    };
    // Ticks from one Ctrl drop to the game's end, one event each.
    CoreRig single;
    single.Start();
    single.Core.FormKeyDown(KeyCtrl);
    int32_t ticks = 0;
    while (single.Core.State().Running)
        ticks += single.Tick();
    constexpr int32_t Batch = 7;
    ASSERT_NE(ticks % Batch, 0) << "the end must fall inside a batch";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CoreRig rig;
        rig.Front.Names = c.Names;
        rig.Start();
        rig.Core.FormKeyDown(KeyCtrl);
        rig.Tick(); // the timer's first event
        int32_t ran = 1;
        while (rig.Core.State().Running) {
            rig.Now += Batch * TickPeriod;
            ran += rig.Core.Timer1Timer(rig.Now, true);
        }
        EXPECT_EQ(ran, ticks);
        Calls timer;
        for (const std::string& call : rig.Front.Take())
            if (call.starts_with("timer") || call.starts_with("ask"))
                timer.push_back(call);
        EXPECT_EQ(timer, (Calls{"timer off", "ask 11 "}));
    }
}

// A dialog up or the activation lost: the event runs nothing and the timer stays stopped.
TEST(TimerTicks, RunNothingWhileTheTimerIsNotWanted) {
    struct Case {
        const char* What;
        bool Active;
        void (*Before)(CoreRig&);
    };
    const Case cases[] = {
        {"the settings up", true, [](CoreRig& r) { r.Core.FormKeyDown(KeyF3); }},
        {"the activation lost", false, [](CoreRig& r) { r.Core.ActivationChanged(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CoreRig rig;
        rig.Front.CloseSettings = false;
        rig.Start();
        rig.Tick();
        c.Before(rig);
        const GameState before = rig.Core.State();
        rig.Front.Take();
        rig.Now += 5 * TickPeriod;
        EXPECT_EQ(rig.Core.Timer1Timer(rig.Now, c.Active), 0);
        EXPECT_EQ(rig.Front.Take(), Calls{});
        EXPECT_EQ(rig.Core.State().FallTicks, before.FallTicks);
    }
}

} // namespace
} // namespace kalvera::test
