// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "game/KeyTable.h"

namespace kalvera {
namespace {

using test::Rig;

// The parts of the state a key can change, in one line.
std::string Summary(const Rig& rig) {
    const GameState& s = rig.State;
    return "X" + std::to_string(s.PieceX) + " Y" + std::to_string(s.PieceY) + " R" +
           std::to_string(s.Rotation) + " view" + std::to_string(s.ViewColumn) + " score" +
           std::to_string(s.Score) + " pieces" + std::to_string(s.PieceCount) + " ticks" +
           std::to_string(s.FallTicks) + (s.Paused ? " paused" : "") + (s.Running ? "" : " over") +
           " draws" + std::to_string(rig.Random.Draws);
}

// A T piece in play at view column 5, row 1, with 20 ticks counted.
void Prepare(Rig& rig) {
    rig.Start(5, 1);
    rig.State.FallTicks = 20;
    rig.Random.PushRepeated(0, 200);
}

struct KeyCase {
    int32_t Key;
    WindowAction Action;
    const char* After;
};

const KeyCase KeyCases[] = {
    {KeyEnter, WindowAction::None, "X5 Y1 R0 view0 score0 pieces1 ticks20 paused draws167"},
    {KeyShift, WindowAction::None, "X5 Y13 R0 view0 score11 pieces1 ticks0 draws167"},
    {KeyCtrl, WindowAction::None, "X5 Y1 R0 view0 score11 pieces2 ticks0 draws168"},
    {KeyEsc, WindowAction::OpenMenu, "X5 Y1 R0 view0 score0 pieces1 ticks20 draws167"},
    {KeySpace, WindowAction::None, "X5 Y1 R0 view0 score11 pieces2 ticks0 draws168"},
    {KeyLeft, WindowAction::None, "X4 Y1 R0 view0 score0 pieces1 ticks20 draws167"},
    {KeyUp, WindowAction::None, "X5 Y1 R1 view0 score0 pieces1 ticks20 draws167"},
    {KeyRight, WindowAction::None, "X6 Y1 R0 view0 score0 pieces1 ticks20 draws167"},
    {KeyDown, WindowAction::None, "X5 Y2 R0 view0 score1 pieces1 ticks20 draws167"},
    {KeyF2, WindowAction::None, "X5 Y1 R0 view0 score0 pieces1 ticks0 draws334"},
    {KeyF3, WindowAction::ShowSettings, "X5 Y1 R0 view0 score0 pieces1 ticks20 draws167"},
    {0, WindowAction::None, "X5 Y1 R0 view0 score0 pieces1 ticks20 draws167"},
    {18, WindowAction::None, "X5 Y1 R0 view0 score0 pieces1 ticks20 draws167"},  // Alt
    {65, WindowAction::None, "X5 Y1 R0 view0 score0 pieces1 ticks20 draws167"},  // A
    {112, WindowAction::None, "X5 Y1 R0 view0 score0 pieces1 ticks20 draws167"}, // F1
};

TEST(KeyTable, EachKeyRunsItsCommand) {
    for (const KeyCase& c : KeyCases) {
        SCOPED_TRACE(testing::Message() << "key " << c.Key);
        Rig rig;
        Prepare(rig);
        EXPECT_EQ(RunKeyTable(rig.Play, c.Key), c.Action);
        EXPECT_EQ(Summary(rig), c.After);
    }
}

TEST(KeyTable, APausedGameHearsOnlyEnterAndF2) {
    constexpr int32_t Ignored[] = {KeyShift, KeyCtrl,  KeyEsc,  KeySpace, KeyLeft,
                                   KeyUp,    KeyRight, KeyDown, KeyF3,    65};
    for (const int32_t key : Ignored) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        Rig rig;
        Prepare(rig);
        rig.State.PieceX = 2; // where Left would turn the view in play
        RunKeyTable(rig.Play, KeyEnter);
        const std::string before = Summary(rig);
        const std::vector<uint8_t> board = rig.State.Board.Bytes();
        RunKeyTable(rig.Play, key);
        EXPECT_EQ(Summary(rig), before);
        EXPECT_EQ(rig.State.Board.Bytes(), board);
    }

    Rig rig;
    Prepare(rig);
    RunKeyTable(rig.Play, KeyEnter);
    RunKeyTable(rig.Play, KeyEnter);
    EXPECT_EQ(Summary(rig), "X5 Y1 R0 view0 score0 pieces1 ticks20 draws167");
    RunKeyTable(rig.Play, KeyEnter);
    RunKeyTable(rig.Play, KeyF2);
    EXPECT_EQ(Summary(rig), "X5 Y1 R0 view0 score0 pieces1 ticks0 draws334");
}

TEST(KeyTable, EnterPausesInAnyState) {
    Rig rig;
    RunKeyTable(rig.Play, KeyEnter);
    EXPECT_TRUE(rig.State.Paused);
    EXPECT_FALSE(rig.State.Running);
    RunKeyTable(rig.Play, KeyEnter);
    EXPECT_FALSE(rig.State.Paused);
}

} // namespace
} // namespace kalvera
