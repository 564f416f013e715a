// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "game/Pieces.h"

#include <functional>
#include <limits>

namespace kalvera {
namespace {

using test::DrawBoard;
using test::Rig;

constexpr int32_t MaxScore = std::numeric_limits<int32_t>::max();

struct MoveCase {
    const char* Name;
    std::initializer_list<std::string_view> Rows; // bottom rows; the O piece rests on row 14
    int32_t ViewColumn;
    int32_t PieceX;
    void (Game::*Command)();
    int32_t ExpectedViewColumn;
    int32_t ExpectedPieceX;
};

// The O piece covers its pivot's column and the one to its left.
const MoveCase MoveCases[] = {
    {"left within the view", {"..........."}, 0, 5, &Game::MoveLeft, 0, 4},
    {"left at view column 2 turns the view", {"..........."}, 0, 2, &Game::MoveLeft, 10, 2},
    {"left at view column 2 against a solid column", {"#.........."}, 0, 2, &Game::MoveLeft, 0, 2},
    {"left blocked within the view", {"...#......."}, 0, 5, &Game::MoveLeft, 0, 5},
    {"right within the view", {"..........."}, 0, 5, &Game::MoveRight, 0, 6},
    {"right at view column 9 turns the view", {"..........."}, 0, 9, &Game::MoveRight, 1, 9},
    {"right at view column 9 across the seam", {"............"}, 11, 9, &Game::MoveRight, 0, 9},
    {"right at view column 9 against a solid column",
     {"...#......."},
     4,
     9,
     &Game::MoveRight,
     4,
     9},
    {"right blocked within the view", {"......#...."}, 0, 5, &Game::MoveRight, 0, 5},
};

TEST(Commands, MovesTestTheFitAndTurnTheViewAtTheEdges) {
    for (const MoveCase& c : MoveCases) {
        SCOPED_TRACE(c.Name);
        Rig rig;
        rig.Start(6, 0);
        GameState& s = rig.State;
        DrawBoard(s, c.Rows);
        s.ViewColumn = c.ViewColumn;
        s.PieceX = c.PieceX;
        s.PieceY = 13;
        ASSERT_TRUE(PieceFits(s));
        (rig.Play.*c.Command)();
        EXPECT_EQ(s.ViewColumn, c.ExpectedViewColumn);
        EXPECT_EQ(s.PieceX, c.ExpectedPieceX);
        EXPECT_EQ(s.PieceY, 13);
    }
}

enum class Phase { BeforeGame, AfterGame, PausedBeforeGame, PausedGame };

struct ScrollCase {
    const char* Name;
    Phase When;
    void (Game::*Command)();
    int32_t ViewColumn;
    int32_t Expected;
};

const ScrollCase ScrollCases[] = {
    {"before a game, left from 0", Phase::BeforeGame, &Game::MoveLeft, 0, 10},
    {"before a game, right from 10", Phase::BeforeGame, &Game::MoveRight, 10, 0},
    {"paused before a game", Phase::PausedBeforeGame, &Game::MoveLeft, 3, 2},
    {"after a game on 12 columns, left from 0", Phase::AfterGame, &Game::MoveLeft, 0, 11},
    {"after a game on 12 columns, right from 11", Phase::AfterGame, &Game::MoveRight, 11, 0},
    {"a paused game keeps its view, left", Phase::PausedGame, &Game::MoveLeft, 4, 4},
    {"a paused game keeps its view, right", Phase::PausedGame, &Game::MoveRight, 4, 4},
};

TEST(Commands, OutsidePlayLeftAndRightOnlyLookAround) {
    for (const ScrollCase& c : ScrollCases) {
        SCOPED_TRACE(c.Name);
        Rig rig;
        GameState& s = rig.State;
        if (c.When == Phase::AfterGame || c.When == Phase::PausedGame) {
            rig.Start(6, 0);
            s.PieceY = 13;
        }
        if (c.When == Phase::AfterGame) {
            s.Width = 12;
            s.Board.Resize(12);
            s.Running = false;
        }
        if (c.When == Phase::PausedBeforeGame || c.When == Phase::PausedGame)
            rig.Play.TogglePause();
        s.ViewColumn = c.ViewColumn;
        s.PieceX = 2; // where a game in play would turn the view
        const std::vector<uint8_t> board = s.Board.Bytes();

        (rig.Play.*c.Command)();

        EXPECT_EQ(s.ViewColumn, c.Expected);
        EXPECT_EQ(s.Board.Bytes(), board);
        EXPECT_EQ(s.PieceX, 2);
    }
}

TEST(Commands, RotateTurnsThroughTheStatesUnlessBlocked) {
    Rig rig;
    rig.Start(1, 6);
    GameState& s = rig.State;
    for (const int32_t expected : {1, 2, 3, 0}) {
        rig.Play.Rotate();
        EXPECT_EQ(s.Rotation, expected);
    }

    s.PieceType = 3;
    s.PieceY = 14; // upright it would reach row 16
    rig.Play.Rotate();
    EXPECT_EQ(s.Rotation, 0);

    s.PieceType = 6;
    s.PieceY = 5;
    rig.Play.Rotate();
    EXPECT_EQ(s.Rotation, 0);
}

TEST(Commands, StepDownScoresAPointOrLocksWithout) {
    Rig rig;
    rig.Start(6, 2);
    GameState& s = rig.State;
    s.FallTicks = 30;
    rig.Play.StepDown();
    EXPECT_EQ(s.PieceY, 2);
    EXPECT_EQ(s.Score, 1);
    EXPECT_EQ(s.FallTicks, 30);

    s.PieceY = 13; // resting on the floor
    rig.Random.Push({0});
    rig.Play.StepDown();
    EXPECT_EQ(s.Score, 1);
    EXPECT_EQ(s.PieceCount, 2);
    EXPECT_EQ(s.PieceType, 2);
    EXPECT_EQ(s.Board.GetCell(5, 14), 6 + 2);
}

TEST(Commands, ShiftAddsTheWidthAtEveryPressAndRestartsTheFall) {
    Rig rig;
    rig.Start(6, 0);
    GameState& s = rig.State;
    for (const int32_t score : {11, 22, 33}) {
        s.FallTicks = 40;
        rig.Play.ShiftDrop();
        EXPECT_EQ(s.PieceY, 13);
        EXPECT_EQ(s.Score, score);
        EXPECT_EQ(s.FallTicks, 0);
        EXPECT_EQ(s.PieceCount, 1);
    }
}

TEST(Commands, ADropThatEndsTheGameOffersTheScoreBeforeTheWidth) {
    for (void (Game::*drop)() : {&Game::CtrlDrop, &Game::Space}) {
        Rig rig;
        rig.Start(6, 6);
        GameState& s = rig.State;
        s.Score = 500;
        // The O lands in rows 1 and 2 on top of a stack; the next O has no room.
        for (int32_t r = 3; r < BoardRows; ++r)
            s.Board.SetCell(5, r, 0);
        rig.Random.Push({0});
        (rig.Play.*drop)();
        EXPECT_FALSE(s.Running);
        EXPECT_EQ(rig.Window.Offers, std::vector<int32_t>{500});
        EXPECT_EQ(s.Score, 511);
    }
}

TEST(Commands, ADropThatGrowsTheBoardEarnsTheNewWidth) {
    Rig rig;
    rig.Start(3, 0);
    GameState& s = rig.State;
    DrawBoard(s, {"###....####"});
    s.Lines = 9;
    rig.Random.PushRepeated(0, StartWidth + 2 * BoardRows + 1);
    rig.Play.CtrlDrop();
    EXPECT_EQ(s.Lines, 10);
    EXPECT_EQ(s.Width, 12);
    EXPECT_EQ(s.Score, 100 + 12);
}

TEST(Commands, SpaceDropsInPlayStartsAGameOtherwiseAndNothingWhilePaused) {
    Rig rig;
    rig.Play.TogglePause();
    rig.Play.Space();
    EXPECT_FALSE(rig.State.Running);
    EXPECT_EQ(rig.Random.Draws, 0);

    rig.Play.TogglePause();
    rig.Random.PushRepeated(0, StartWidth * BoardRows);
    rig.Random.Push({6, 6});
    rig.Play.Space();
    EXPECT_TRUE(rig.State.Running);

    rig.Random.Push({0});
    rig.Play.Space();
    EXPECT_EQ(rig.State.PieceCount, 2);
    EXPECT_EQ(rig.State.Board.GetCell(5, 14), 8);
    EXPECT_EQ(rig.State.Score, 11);

    rig.Play.TogglePause();
    rig.Play.Space();
    EXPECT_EQ(rig.State.PieceCount, 2);
}

struct SaturationCase {
    const char* Name;
    int32_t Before;
    std::function<void(Rig&)> Act;
};

const SaturationCase SaturationCases[] = {
    {"a step down at the top", MaxScore, [](Rig& rig) { rig.Play.StepDown(); }},
    {"a drop's width near the top", MaxScore - 5, [](Rig& rig) { rig.Play.ShiftDrop(); }},
    {"four rows near the top", MaxScore - 2000,
     [](Rig& rig) {
         DrawBoard(rig.State, {"###########", "###########", "###########", "###########"});
         rig.Random.PushRepeated(0, 4 * StartWidth);
         rig.Play.ClearLines();
     }},
};

TEST(Commands, ScoreStopsAtTheLargest32BitValue) {
    for (const SaturationCase& c : SaturationCases) {
        SCOPED_TRACE(c.Name);
        Rig rig;
        rig.Start(6, 0);
        rig.State.Score = c.Before;
        c.Act(rig);
        EXPECT_EQ(rig.State.Score, MaxScore);
    }
}

} // namespace
} // namespace kalvera
