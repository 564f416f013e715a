// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

namespace kalvera {
namespace {

using test::Rig;

TEST(GameCycle, NewGameStartsAfreshWhateverCameBefore) {
    Rig rig;
    GameState& s = rig.State;
    s.Paused = true;
    s.ViewColumn = 7;
    s.Score = 999;
    s.Lines = 12;
    s.Level = 4;
    s.FallTicks = 17;
    s.PieceCount = 321;
    s.Width = 14;
    s.Board.Resize(14);
    rig.Settings.Set(SettingIndex("lvls"), 7);
    rig.Settings.Set(SettingIndex("pieces"), 30);
    rig.Random.PushRepeated(0, StartWidth * BoardRows);
    rig.Random.Push({4, 2});

    rig.Play.NewGame();

    std::vector<int32_t> asked(StartWidth * BoardRows, 16);
    asked.insert(asked.end(), {7, 7});
    EXPECT_EQ(rig.Random.Asked, asked);
    EXPECT_TRUE(s.Running);
    EXPECT_FALSE(s.Paused);
    EXPECT_EQ(s.Width, 11);
    EXPECT_EQ(s.ViewColumn, 0);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.Lines, 0);
    EXPECT_EQ(s.GrowAt, 7);
    EXPECT_EQ(s.Level, 0);
    EXPECT_EQ(s.LevelAt, 30);
    EXPECT_EQ(s.FallTicks, 0);
    EXPECT_EQ(s.PieceCount, 1); // the first piece counts
    EXPECT_EQ(s.PieceType, 4);
    EXPECT_EQ(s.NextType, 2);
    EXPECT_EQ(s.PieceX, 5);
    EXPECT_EQ(s.PieceY, 1);
    EXPECT_EQ(s.Rotation, 0);
    EXPECT_EQ(rig.Window.Calls, (std::vector<std::string>{"paint", "status"}));
}

struct FallCase {
    int32_t Level;
    int32_t TicksToFall;
};

const FallCase FallCases[] = {{0, 61}, {1, 51}, {5, 11}, {7, 3}, {8, 2}, {9, 1}};

TEST(GameCycle, PieceFallsOnceEveryDelayPlusOneTicks) {
    for (const FallCase& c : FallCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.Level);
        Rig rig;
        rig.Start(6, 0);
        rig.State.Level = c.Level;
        for (int32_t i = 1; i < c.TicksToFall; ++i)
            rig.Play.Tick();
        EXPECT_EQ(rig.State.PieceY, 1);
        EXPECT_TRUE(rig.Window.Calls.empty()) << "counting ticks paints nothing";
        rig.Play.Tick();
        EXPECT_EQ(rig.State.PieceY, 2);
        EXPECT_EQ(rig.State.FallTicks, 0);
        // A tick repaints but leaves the status line to the next key.
        EXPECT_EQ(rig.Window.Calls, std::vector<std::string>{"paint"});
    }
}

TEST(GameCycle, TicksDoNothingPausedOrWithoutAGame) {
    Rig rig;
    rig.Play.Tick();
    EXPECT_EQ(rig.State.FallTicks, 0);

    rig.Start(6, 0);
    rig.State.Level = 9;
    rig.Play.TogglePause();
    for (int32_t i = 0; i < 5; ++i)
        rig.Play.Tick();
    EXPECT_EQ(rig.State.PieceY, 1);
    EXPECT_EQ(rig.State.FallTicks, 0);
    EXPECT_TRUE(rig.Window.Calls.empty());
}

TEST(GameCycle, TickThatCannotFallLocksAcrossTheSeamAndBringsTheNextPiece) {
    Rig rig;
    rig.Start(3, 5);
    rig.State.ViewColumn = 8; // pivot on board column 10: the flat I covers 8, 9, 10 and 0
    rig.State.PieceX = 2;
    rig.State.PieceY = 14;
    rig.State.Level = 9;
    rig.Random.Push({1});

    rig.Play.Tick();

    EXPECT_EQ(test::Picture(rig.State, 14), std::vector<std::string>{"I.......III"});
    for (const int32_t column : {0, 8, 9, 10})
        EXPECT_EQ(rig.State.Board.GetCell(column, 14), 3 + 2);
    EXPECT_EQ(rig.State.PieceType, 5);
    EXPECT_EQ(rig.State.NextType, 1);
    EXPECT_EQ(rig.State.PieceCount, 2);
    EXPECT_EQ(rig.State.PieceY, 1);
    EXPECT_EQ(rig.Window.Calls, std::vector<std::string>{"paint"});
}

TEST(GameCycle, GameOverWritesTheCaptionUnderTheViewAndOffersTheScore) {
    Rig rig;
    rig.Start(6, 6);
    rig.State.ViewColumn = 6; // caption on board columns 8, 9, 10, 0, 1, 2, 3
    rig.State.Score = 250;
    rig.State.FallTicks = 33;
    rig.State.Board.SetCell(rig.State.ViewColumn + 5, 1, 0); // the spawn cell is taken
    rig.Random.Push({0});

    rig.Play.NextPiece();

    EXPECT_FALSE(rig.State.Running);
    EXPECT_EQ(rig.State.PieceCount, 2);
    EXPECT_EQ(rig.State.FallTicks, 0); // still reset after the game-over step returns
    const int32_t columns[] = {8, 9, 10, 0, 1, 2, 3};
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(rig.State.Board.GetCell(columns[i], 0), 105 + i);
    EXPECT_FALSE(IsSolid(rig.State.Board.GetCell(4, 0)));
    EXPECT_FALSE(IsSolid(rig.State.Board.GetCell(7, 0)));
    EXPECT_EQ(rig.Window.Calls, (std::vector<std::string>{"paint", "offer 250"}));
}

// Levels: settings changed as given once a piece count is reached, then checks at counts.
struct SettingChange {
    int32_t AtCount;
    int32_t Pieces;    // 0: unchanged
    int32_t NextLevel; // -1: unchanged
};

struct LevelCheck {
    int32_t Count;
    int32_t Level;
    int32_t LevelAt;
};

struct LevelCase {
    const char* Name;
    std::vector<SettingChange> Changes;
    std::vector<LevelCheck> Checks;
};

const LevelCase LevelCases[] = {
    {"default, one level per 100 pieces",
     {},
     {{1, 0, 100},
      {99, 0, 100},
      {100, 1, 200},
      {199, 1, 200},
      {200, 2, 300},
      {899, 8, 900},
      {900, 9, 1000},
      {1000, 9, 1000},
      {1234, 9, 1000}}},
    {"pieces from 100 to 5 during level 0",
     {{50, 5, -1}},
     {{99, 0, 100}, {100, 1, 105}, {104, 1, 105}, {105, 2, 110}, {110, 3, 115}}},
    {"next level off: the schedule moves on, the level stays",
     {{1, 0, 0}},
     {{100, 0, 200}, {200, 0, 300}, {950, 0, 1000}}},
    {"next level on again: no catch-up, the next boundary counts",
     {{1, 0, 0}, {250, 0, 1}},
     {{250, 0, 300}, {299, 0, 300}, {300, 1, 400}}},
};

TEST(GameCycle, LevelsFollowThePieceCount) {
    for (const LevelCase& c : LevelCases) {
        SCOPED_TRACE(c.Name);
        Rig rig;
        rig.Start(0, 0);
        auto change = c.Changes.begin();
        for (const LevelCheck& check : c.Checks) {
            while (rig.State.PieceCount < check.Count) {
                for (; change != c.Changes.end() && change->AtCount == rig.State.PieceCount;
                     ++change) {
                    if (change->Pieces != 0)
                        rig.Settings.Set(SettingIndex("pieces"), change->Pieces);
                    if (change->NextLevel >= 0)
                        rig.Settings.Set(SettingIndex("nextlevel"), change->NextLevel != 0);
                }
                rig.Random.Push({0});
                rig.Play.NextPiece();
            }
            EXPECT_EQ(rig.State.Level, check.Level) << "piece " << check.Count;
            EXPECT_EQ(rig.State.LevelAt, check.LevelAt) << "piece " << check.Count;
        }
        EXPECT_TRUE(rig.State.Running);
    }
}

} // namespace
} // namespace kalvera
