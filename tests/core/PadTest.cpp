// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Pad.h"
#include "RecordingFrontend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kalvera::test {
namespace {

// The states a press can meet, each reached by keys and menu items as a player reaches it.
enum class At { BeforeAGame, InPlay, Paused, Over, MenuOpen, Settings, Name, Table };

// Brings a fresh rig through FormCreate and activation to the given state as a player would, then
// takes the recorded calls so a later Look sees only what follows. After the Space that starts a
// game, at most one further step applies.
void Reach(CoreRig& rig, At at) {
    // CloseSettings is false only for Settings and CloseTable only for Table, so only those two
    // states end with that dialog still up.
    rig.Front.CloseSettings = at != At::Settings;
    rig.Front.CloseTable = at != At::Table;
    rig.Core.FormCreate();
    rig.Core.ActivationChanged(true);
    // BeforeAGame and Table start no game; Table opens the viewer through its menu handler.
    if (at == At::BeforeAGame || at == At::Table) {
        if (at == At::Table)
            rig.Core.Viewhighscores1Click();
        rig.Front.Take();
        return;
    }
    rig.Core.FormKeyDown(KeySpace);
    if (at == At::Paused)
        rig.Core.FormKeyDown(KeyEnter);
    if (at == At::Settings)
        rig.Core.FormKeyDown(KeyF3);
    if (at == At::MenuOpen)
        rig.Core.FormKeyDown(KeyEsc);
    // Over queues a not-Ok answer, so the name dialog is answered and closed; Name queues none, so
    // the dialog is left waiting.
    if (at == At::Over || at == At::Name) {
        if (at == At::Over)
            rig.Front.Names.push_back({false, "kept"});
        rig.PlayToTheEnd();
    }
    rig.Front.Take();
}

// What the player sees and what the core asked of the front end.
struct Seen {
    GameState State;
    std::vector<std::string> Calls;
};
// Take empties the record, so two Looks at one rig never report the same call twice.
Seen Look(CoreRig& rig) {
    return {rig.Core.State(), rig.Front.Take()};
}
// Compares the calls and only these GameState fields; anything else in the state may differ
// between the twins.
void ExpectSame(const Seen& a, const Seen& b) {
    EXPECT_EQ(a.Calls, b.Calls);
    EXPECT_EQ(a.State.Running, b.State.Running);
    EXPECT_EQ(a.State.Paused, b.State.Paused);
    EXPECT_EQ(a.State.PieceX, b.State.PieceX);
    EXPECT_EQ(a.State.PieceY, b.State.PieceY);
    EXPECT_EQ(a.State.Rotation, b.State.Rotation);
    EXPECT_EQ(a.State.ViewColumn, b.State.ViewColumn);
    EXPECT_EQ(a.State.Score, b.State.Score);
    EXPECT_EQ(a.State.PieceCount, b.State.PieceCount);
    EXPECT_EQ(a.State.FallTicks, b.State.FallTicks);
}

// Every button in every state: in the window it does exactly what its key does there (checked
// against a twin core given that key), and with the menu or a dialog up it hands back its move
// and leaves the game alone.
TEST(PadPressed, ButtonByStateIsTheKeyOrTheMove) {
    // None marks a case whose twin gets no key, as LeftShoulder in play and every menu or dialog
    // case, where the press must change nothing and only return its move.
    constexpr int32_t None = 0;
    struct Case {
        At State;
        PadButton Button;
        int32_t Key; // handed to the key table, None for none
        PadMove Move;
    };
    const Case cases[] = {
        {At::InPlay, PadButton::Left, KeyLeft, PadMove::None},
        {At::InPlay, PadButton::Right, KeyRight, PadMove::None},
        {At::InPlay, PadButton::Down, KeyDown, PadMove::None},
        {At::InPlay, PadButton::Up, KeyUp, PadMove::None},
        {At::InPlay, PadButton::South, KeyUp, PadMove::None},
        {At::InPlay, PadButton::East, KeyCtrl, PadMove::None},
        {At::InPlay, PadButton::West, KeyShift, PadMove::None},
        {At::InPlay, PadButton::North, KeySpace, PadMove::None},
        {At::InPlay, PadButton::Start, KeyEnter, PadMove::None},
        {At::InPlay, PadButton::Back, KeyEsc, PadMove::None},
        {At::InPlay, PadButton::LeftShoulder, None, PadMove::None},
        {At::Paused, PadButton::Start, KeyEnter, PadMove::None},
        {At::Paused, PadButton::Left, KeyLeft, PadMove::None},
        {At::Paused, PadButton::East, KeyCtrl, PadMove::None},
        {At::Over, PadButton::Start, KeySpace, PadMove::None},
        {At::Over, PadButton::Right, KeyRight, PadMove::None},
        {At::Over, PadButton::Back, KeyEsc, PadMove::None},
        {At::BeforeAGame, PadButton::Start, KeySpace, PadMove::None},
        {At::BeforeAGame, PadButton::North, KeySpace, PadMove::None},
        {At::BeforeAGame, PadButton::South, KeyUp, PadMove::None},
        {At::MenuOpen, PadButton::Up, None, PadMove::Previous},
        {At::MenuOpen, PadButton::Down, None, PadMove::Next},
        {At::MenuOpen, PadButton::South, None, PadMove::Choose},
        {At::MenuOpen, PadButton::Start, None, PadMove::Choose},
        {At::MenuOpen, PadButton::East, None, PadMove::Close},
        {At::MenuOpen, PadButton::Back, None, PadMove::Close},
        {At::Settings, PadButton::Down, None, PadMove::Next},
        {At::Settings, PadButton::Up, None, PadMove::Previous},
        {At::Settings, PadButton::Left, None, PadMove::Less},
        {At::Settings, PadButton::Right, None, PadMove::More},
        {At::Settings, PadButton::South, None, PadMove::Choose},
        {At::Settings, PadButton::East, None, PadMove::Close},
        {At::Settings, PadButton::West, None, PadMove::None},
        {At::Name, PadButton::South, None, PadMove::Choose},
        {At::Name, PadButton::East, None, PadMove::Close},
        {At::Name, PadButton::North, None, PadMove::None},
        {At::Table, PadButton::East, None, PadMove::Close},
        {At::Table, PadButton::Start, None, PadMove::Choose},
        {At::Table, PadButton::Down, None, PadMove::Next},
    };
    // Two rigs reach the same state; one gets the button and the other the key, so any difference
    // between them comes from the press alone. In play, South and North act as Up and Space, while
    // after a game's end Start acts as Space rather than Enter.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.State) << ", button "
                                        << static_cast<int>(c.Button));
        auto pad = std::make_unique<CoreRig>();
        auto keys = std::make_unique<CoreRig>();
        Reach(*pad, c.State);
        Reach(*keys, c.State);
        EXPECT_EQ(pad->Core.PadPressed(c.Button), c.Move);
        // With no key the twin stays as reached, so the pad rig must show no calls and no change
        // either.
        if (c.Key != None)
            keys->Core.FormKeyDown(c.Key);
        ExpectSame(Look(*pad), Look(*keys));
    }
}

// The press reaches the game: Start starts, pauses, resumes; a game over starts afresh.
TEST(PadPressed, StartRunsAWholeRound) {
    CoreRig rig;
    Reach(rig, At::BeforeAGame);
    rig.Core.PadPressed(PadButton::Start);
    EXPECT_TRUE(rig.Core.State().Running);
    rig.Core.PadPressed(PadButton::Start);
    EXPECT_TRUE(rig.Core.State().Paused);
    rig.Core.PadPressed(PadButton::Start);
    EXPECT_FALSE(rig.Core.State().Paused);
    // A not-Ok answer is queued for the name dialog, and East, which the table maps to Ctrl, drops
    // pieces until the game ends.
    rig.Front.Names.push_back({false, ""});
    while (rig.Core.State().Running)
        rig.Core.PadPressed(PadButton::East);
    // With the game over and its dialog answered, Start starts a new unpaused game, as Space does.
    rig.Core.PadPressed(PadButton::Start);
    EXPECT_TRUE(rig.Core.State().Running);
    EXPECT_FALSE(rig.Core.State().Paused);
}

// Settings counts as a running game because a game was started before F3; BeforeAGame and Over
// have none, so nothing is paused there.
TEST(PadUnplugged, PausesOnlyARunningGame) {
    struct Case {
        At State;
        bool Paused;
    };
    const Case cases[] = {
        {At::BeforeAGame, false}, {At::InPlay, true},   {At::Paused, true},
        {At::Over, false},        {At::Settings, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        CoreRig rig;
        Reach(rig, c.State);
        rig.Core.PadUnplugged();
        EXPECT_EQ(rig.Core.State().Paused, c.Paused);
        // Only the running case checks the calls: a repaint, then the timer stopped.
        if (c.State == At::InPlay) {
            EXPECT_EQ(rig.Front.Take(), (std::vector<std::string>{"paint", "timer off"}));
        }
    }
}

// The dead zone ends between 0.49 and 0.5: 0.5 already leans right and -1 leans left, while 0 and
// ±0.49 give no button.
TEST(StickButtons, LeansPastTheDeadZoneAreLeftAndRight) {
    EXPECT_EQ(StickButtons(0), 0u);
    EXPECT_EQ(StickButtons(0.49), 0u);
    EXPECT_EQ(StickButtons(-0.49), 0u);
    EXPECT_EQ(StickButtons(0.5), PadBit(PadButton::Right));
    EXPECT_EQ(StickButtons(-1), PadBit(PadButton::Left));
}

// A held button's presses, frame by frame: (time ms, held buttons) -> presses.
struct Frame {
    int64_t Now;
    PadButtons Held;
    std::vector<PadButton> Presses;
};

// One PadPresses object reads every frame in order, so each frame's presses depend on what was
// held before; the trace names the failing frame by its time.
void Replay(const std::vector<Frame>& frames, PadPlace place) {
    PadPresses presses;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.Now);
        EXPECT_EQ(presses.Read(f.Held, f.Now, place), f.Presses);
    }
}

// Left pressed at 0 repeats at 250, 300 and 350. Down newly held at 400 gives one Down press and
// ends Left's repeats, and Down repeats at 650, which is 400 plus the 250 delay. A late frame at
// 1250 gets one repeat, not five, and the next is at 1300.
TEST(PadPresses, MovesRepeatAfterTheDelayThenEveryPeriod) {
    const PadButtons left = PadBit(PadButton::Left);
    const PadButtons down = PadBit(PadButton::Down);
    const PadButtons south = PadBit(PadButton::South);
    using B = PadButton;
    // Left held from 0 ms: the press, nothing until 250, then one every 50; Down from 400 takes
    // over, Left let go stops nothing that Down does.
    Replay(
        {
            {0, left, {B::Left}},
            {16, left, {}},
            {249, left, {}},
            {250, left, {B::Left}},
            {266, left, {}},
            {300, left, {B::Left}},
            {350, left, {B::Left}},
            {400, left | down, {B::Down}},
            {416, down, {}},
            {650, down, {B::Down}},
            {700, 0, {}},
            {1000, 0, {}},
        },
        PadPlace::Window);
    // Turns and drops never repeat; two buttons pressed in one frame are two presses.
    Replay(
        {
            {0, south, {B::South}},
            {300, south, {}},
            {1000, south, {}},
            {1016, 0, {}},
            {1032, south | left, {B::South, B::Left}},
        },
        PadPlace::Window);
    // A stall of a second gives one repeat, and the period counts on from there.
    Replay(
        {{0, left, {B::Left}}, {1250, left, {B::Left}}, {1260, left, {}}, {1300, left, {B::Left}}},
        PadPlace::Window);
}

// Up is a turn in the window and does not repeat there; in PadPlace::Dialog it repeats at 250 and
// every 50 after.
TEST(PadPresses, ArrowsRepeatInTheMenuAndDialogs) {
    const PadButtons up = PadBit(PadButton::Up);
    using B = PadButton;
    Replay({{0, up, {B::Up}}, {250, up, {}}}, PadPlace::Window);
    Replay({{0, up, {B::Up}}, {250, up, {B::Up}}, {300, up, {B::Up}}}, PadPlace::Dialog);
}

// Pause makes a Left held through it no new press: nothing at 2000 and no repeat at 3000 while it
// stays held.
TEST(PadPresses, WhatIsHeldAcrossAPauseIsNoNewPress) {
    const PadButtons left = PadBit(PadButton::Left);
    PadPresses presses;
    EXPECT_EQ(presses.Read(left, 0, PadPlace::Window).size(), 1u);
    presses.Pause();
    EXPECT_TRUE(presses.Read(left, 2000, PadPlace::Window).empty());
    EXPECT_TRUE(presses.Read(left, 3000, PadPlace::Window).empty());
}

// Press(1, 0) then Press(2, 100): only button 2 repeats, first at 100 + 250 = 350 and then every
// 50, so 400 is next. Releasing 1 leaves 2 repeating, releasing 2 stops all, and before any press
// nothing is due.
TEST(HeldRepeat, OnlyTheLastPressedRepeats) {
    HeldRepeat r;
    EXPECT_FALSE(r.Due(1000));
    r.Press(1, 0);
    r.Press(2, 100);
    EXPECT_EQ(r.NextAt(), 350);
    EXPECT_FALSE(r.Due(300));
    EXPECT_TRUE(r.Due(350));
    EXPECT_EQ(r.NextAt(), 400);
    EXPECT_EQ(r.Held(), 2);
    r.Release(1);
    EXPECT_EQ(r.Held(), 2);
    r.Release(2);
    EXPECT_FALSE(r.Due(10000));
}

} // namespace
} // namespace kalvera::test
