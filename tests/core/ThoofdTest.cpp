// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingFrontend.h"

#include <gtest/gtest.h>

namespace kalvera::test {
namespace {

using Calls = std::vector<std::string>;

// Every key runs its command first, then repaints and refreshes the status, whatever it did;
// Esc and F3 open the menu at the client origin and the settings before that.
TEST(ThoofdKeys, RunTheCommandThenPaintThenStatus) {
    struct Case {
        int32_t Key;
        Calls Expected;
        bool Moves; // the piece or the view moves, so the painted view shows the command ran
    };
    const std::string playing = "status Score:0 Lines:0 Width:11";
    const std::string dropped = "status Score:11 Lines:0 Width:11";
    const Case cases[] = {
        {KeyEnter, {"paint", playing, "timer off"}, true}, // paused: ticks could not act
        {KeyShift, {"paint", dropped}, true},
        {KeyCtrl, {"paint", dropped}, true},
        {KeyEsc, {"menu origin", "paint", playing}, false},
        {KeySpace, {"paint", dropped}, true},
        {KeyLeft, {"paint", playing}, true},
        {KeyUp, {"paint", playing}, false}, // an O piece looks the same turned
        {KeyRight, {"paint", playing}, true},
        {KeyDown, {"paint", "status Score:1 Lines:0 Width:11"}, true},
        {KeyF2, {"paint", playing, "paint", playing}, false}, // the new game paints too
        {KeyF3, {"timer off", "settings", "timer on", "paint", playing}, false},
        {0, {"paint", playing}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        CoreRig rig;
        rig.Start();
        const ViewCells before = rig.Core.View();
        rig.Core.FormKeyDown(c.Key);
        EXPECT_EQ(rig.Front.Take(), c.Expected);
        EXPECT_EQ(rig.Front.Painted, rig.Core.View());
        EXPECT_EQ(rig.Front.Painted != before, c.Moves);
    }
}

TEST(ThoofdKeys, AnyKeyReplacesTheInitialCaptionInTheChosenFormat) {
    CoreRig rig;
    rig.Core.FormCreate();
    rig.Front.CloseSettings = false;
    rig.Core.Settings1Click();
    rig.Front.Shown("stb").Choice = 1;
    rig.Core.SettingsClosed(rig.Front.Settings);
    rig.Front.Take();
    rig.Core.FormKeyDown(0);
    EXPECT_EQ(rig.Front.Take(), (Calls{"paint", "status [0,0,0,11,0]"}));
}

TEST(ThoofdMenu, RightClickOpensAtThePointerAndItemsActWithoutRefreshing) {
    CoreRig rig;
    rig.Start();
    rig.Core.FormContextMenu();
    EXPECT_EQ(rig.Front.Take(), Calls{"menu pointer"});

    // An open menu does not hold the game: the front end keeps ticking.
    rig.Tick();
    EXPECT_EQ(rig.Core.State().FallTicks, 1);

    rig.Core.MenuClick(MenuItem::Pause1);
    EXPECT_EQ(rig.Front.Take(), (Calls{"paint", "timer off"}));
    EXPECT_TRUE(rig.Core.State().Paused);
    rig.Core.MenuClick(MenuItem::Newgame1);
    EXPECT_EQ(rig.Front.Take(), (Calls{"paint", "status Score:0 Lines:0 Width:11", "timer on"}));
    rig.Core.MenuClick(MenuItem::Viewhighscores1);
    EXPECT_EQ(rig.Front.Take(), (Calls{"timer off", "table -1", "timer on"}));
    rig.Core.MenuClick(MenuItem::Settings1);
    EXPECT_EQ(rig.Front.Take(), (Calls{"timer off", "settings", "timer on"}));
    rig.Core.MenuClick(MenuItem::N1);
    EXPECT_EQ(rig.Front.Take(), Calls{});
    rig.Core.MenuClick(MenuItem::Exit1);
    EXPECT_EQ(rig.Front.Take(), (Calls{"timer off", "close"}));
}

// The core keeps whether the menu or a dialog is up and whether a game was played, for the
// front ends to ask.
TEST(ThoofdState, KeepsTheMenuTheDialogsAndWhetherAGameWasPlayed) {
    struct Step {
        const char* What;
        void (*Act)(CoreRig&);
        bool Menu, Dialog, Played;
    };
    const Step steps[] = {
        {"a right click", [](CoreRig& r) { r.Core.FormContextMenu(); }, true, false, false},
        {"closed without an item", [](CoreRig& r) { r.Core.MenuClosed(); }, false, false, false},
        {"Esc", [](CoreRig& r) { r.Core.FormKeyDown(KeyEsc); }, true, false, false},
        {"the viewer chosen", [](CoreRig& r) { r.Core.MenuClick(MenuItem::Viewhighscores1); },
         false, true, false},
        {"the viewer closed", [](CoreRig& r) { r.Core.HighScoresClosed(); }, false, false, false},
        {"F3", [](CoreRig& r) { r.Core.FormKeyDown(KeyF3); }, false, true, false},
        {"the settings closed", [](CoreRig& r) { r.Core.SettingsClosed(r.Front.Settings); }, false,
         false, false},
        {"Space", [](CoreRig& r) { r.Core.FormKeyDown(KeySpace); }, false, false, true},
        {"paused", [](CoreRig& r) { r.Core.FormKeyDown(KeyEnter); }, false, false, true},
    };
    CoreRig rig;
    rig.Front.CloseSettings = rig.Front.CloseTable = false;
    rig.Core.FormCreate();
    EXPECT_EQ(rig.Front.Take(), Calls{"paint"}) << "the first view";
    EXPECT_FALSE(rig.Core.MenuOpen() || rig.Core.DialogOpen() || rig.Core.Played());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Act(rig);
        EXPECT_EQ(rig.Core.MenuOpen(), step.Menu);
        EXPECT_EQ(rig.Core.DialogOpen(), step.Dialog);
        EXPECT_EQ(rig.Core.Played(), step.Played);
    }
}

// While a dialog is up nothing reaches the game, as under a modal dialog; once it closes the
// game goes on where it stood.
TEST(ThoofdDialogs, HoldTheGameWhileTheyAreUp) {
    struct Case {
        const char* Name;
        void (*Open)(Thoofd&);
        void (*Close)(Thoofd&);
    };
    const Case cases[] = {
        {"settings", [](Thoofd& t) { t.FormKeyDown(KeyF3); },
         [](Thoofd& t) { t.SettingsClosed(ValuesOf(t.Sets().Controls())); }},
        {"viewer", [](Thoofd& t) { t.MenuClick(MenuItem::Viewhighscores1); },
         [](Thoofd& t) { t.HighScoresClosed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CoreRig rig;
        rig.Front.CloseSettings = rig.Front.CloseTable = false;
        rig.Start();
        c.Open(rig.Core);
        EXPECT_FALSE(rig.Core.TimerWanted());
        const GameState before = rig.Core.State();
        rig.Front.Take();
        for (int32_t i = 0; i < 100; ++i)
            rig.Tick();
        rig.Core.FormKeyDown(KeyLeft);
        rig.Core.FormContextMenu();
        rig.Core.MenuClick(MenuItem::Newgame1);
        EXPECT_EQ(rig.Front.Take(), Calls{});
        EXPECT_EQ(rig.Core.State().FallTicks, before.FallTicks);
        EXPECT_EQ(rig.Core.State().ViewColumn, before.ViewColumn);

        c.Close(rig.Core);
        EXPECT_EQ(rig.Front.Take(), Calls{"timer on"});
        rig.Tick();
        EXPECT_EQ(rig.Core.State().FallTicks, before.FallTicks + 1);
        // A second report of the same closing changes nothing.
        c.Close(rig.Core);
        EXPECT_EQ(rig.Front.Take(), Calls{});
    }
}

// The dialog gets the settings by value and gives its controls back on closing; closing takes
// the focus from the spin edits, which brings them into range.
TEST(ThoofdDialogs, TheSettingsComeBackFromTheDialogOnClosing) {
    CoreRig rig;
    rig.Front.CloseSettings = false;
    rig.Core.FormKeyDown(KeyF3);
    rig.Front.Shown("Method").Choice = 1;
    rig.Front.Shown("lvls").Text = "3";
    rig.Front.Shown("pieces").Text = "2000";
    EXPECT_EQ(rig.Core.Settings().Method(), 0) << "the open dialog's controls are its own";
    rig.Core.SettingsClosed(rig.Front.Settings);
    EXPECT_EQ(rig.Core.Settings().Method(), 1);
    EXPECT_EQ(rig.Core.Settings().lvls(), 5);
    EXPECT_EQ(rig.Core.Settings().pieces(), 1000);
    rig.Core.FormKeyDown(KeyF3);
    EXPECT_EQ(rig.Front.Shown("lvls").Text, "5") << "shown again as the core keeps them";
    EXPECT_EQ(rig.Front.Shown("pieces").Text, "1000");
}

// The timer runs only while a tick could act, and each change is reported once.
TEST(ThoofdTimer, RunsOnlyWhileATickCouldAct) {
    CoreRig rig;
    rig.Core.FormCreate();
    struct Step {
        const char* What;
        void (*Act)(CoreRig&);
        Calls Timer; // the timer calls among the front end's calls
    };
    const Step steps[] = {
        {"active, no game", [](CoreRig& r) { r.Core.ActivationChanged(true); }, {}},
        {"ticks of a waiting window", [](CoreRig& r) { r.Tick(); }, {}},
        {"a new game", [](CoreRig& r) { r.Core.FormKeyDown(KeyF2); }, {"timer on"}},
        {"a move", [](CoreRig& r) { r.Core.FormKeyDown(KeyLeft); }, {}},
        {"another program in front",
         [](CoreRig& r) { r.Core.ActivationChanged(false); },
         {"timer off"}},
        {"back in front", [](CoreRig& r) { r.Core.ActivationChanged(true); }, {"timer on"}},
        {"a tick while inactive", [](CoreRig& r) { r.Tick(false); }, {"timer off"}},
        {"a tick while active", [](CoreRig& r) { r.Tick(); }, {"timer on"}},
        {"paused", [](CoreRig& r) { r.Core.FormKeyDown(KeyEnter); }, {"timer off"}},
        {"resumed", [](CoreRig& r) { r.Core.FormKeyDown(KeyEnter); }, {"timer on"}},
        {"the game ends",
         [](CoreRig& r) {
             while (r.Core.State().Running)
                 r.Core.FormKeyDown(KeyCtrl);
         },
         {"timer off"}},
    };
    rig.Front.Names = {{false, ""}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.What);
        s.Act(rig);
        Calls timer;
        for (const std::string& call : rig.Front.Take())
            if (call.starts_with("timer"))
                timer.push_back(call);
        EXPECT_EQ(timer, s.Timer);
    }
}

// A timer event already queued when the window lost the activation comes after it, carrying the
// front end's reading at delivery: inactive. It must not move the piece, however many there are.
TEST(ThoofdTimer, AQueuedTickAfterTheActivationWasLostLeavesTheGame) {
    CoreRig rig;
    rig.Start();
    for (int32_t i = 0; i < FallDelay[0] / 2; ++i)
        rig.Tick();
    rig.Front.Take();
    const GameState before = rig.Core.State();
    const ViewCells view = rig.Core.View();

    rig.Core.ActivationChanged(false);
    EXPECT_EQ(rig.Front.Take(), Calls{"timer off"});
    // More than a fall's worth: a core that ticked anyway would drop the piece a row.
    for (int32_t i = 0; i <= FallDelay[0]; ++i)
        rig.Tick(false);

    EXPECT_EQ(rig.Front.Take(), Calls{});
    const GameState& after = rig.Core.State();
    EXPECT_EQ(after.FallTicks, before.FallTicks);
    EXPECT_EQ(after.PieceY, before.PieceY);
    EXPECT_EQ(after.PieceCount, before.PieceCount);
    EXPECT_EQ(rig.Core.View(), view);
    EXPECT_FALSE(rig.Core.TimerWanted());
}

} // namespace
} // namespace kalvera::test
