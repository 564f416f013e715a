// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include <limits>

namespace kalvera {
namespace {

using test::DrawBoard;
using test::Picture;
using test::Rig;

struct PointsCase {
    int32_t Rows;
    int32_t Width;
    int32_t Score;
    int64_t Points;
};

// The base points rise with rows and width: 100, 200, 500, 1000 on width 11, and 145, 290, 680,
// 1900 on width 20. With four rows a quarter of the score is added, rounded half to even: score 6
// gives 1.5, so 2; score 10 gives 2.5, so 2; and 3 gives 0.75, so 1.
const PointsCase PointsCases[] = {
    {0, 11, 500, 0},
    {1, 11, 0, 100},
    {2, 11, 0, 200},
    {3, 11, 0, 500},
    {4, 11, 0, 1000},
    {1, 20, 0, 145},
    {2, 20, 0, 290},
    {3, 20, 0, 680},
    {4, 20, 0, 1900},
    {4, 20, 400, 2000},
    // A quarter of the score, an exact half going to the even neighbour.
    {4, 11, 1, 1000},
    {4, 11, 2, 1000},
    {4, 11, 3, 1001},
    {4, 11, 6, 1002},
    {4, 11, 10, 1002},
    {4, 11, 14, 1004},
    {4, 11, 2147483647, 536870912 + 1000},
    // More rows than a piece spans score as four.
    {5, 11, 10, 1002},
    {7, 20, 14, 1904},
};

TEST(ClearLines, PointsByRowsWidthAndScore) {
    for (const PointsCase& c : PointsCases)
        EXPECT_EQ(LinePoints(c.Rows, c.Width, c.Score), c.Points)
            << c.Rows << " rows, width " << c.Width << ", score " << c.Score;
}

struct PassCase {
    const char* Name;
    // Picture compares from row BoardRows - After.size(), so After must list as many rows as
    // Before.
    std::initializer_list<std::string_view> Before; // bottom rows; the last is row 14
    int32_t ScoreBefore;
    std::initializer_list<std::string_view> After; // the same rows after the pass
    int32_t Lines;
    int32_t Score;
};

// In the case of the full top row and row 14, clearing row 14 shifts the top row down to row 1,
// where it counts as full and clears too, so two lines score.
const PassCase PassCases[] = {
    {"nothing full", {"##########.", "#.#########"}, 7, {"##########.", "#.#########"}, 0, 7},
    {"full rows 12 and 14, not 13",
     {"#..........", "###########", "#####.#####", "###########"},
     0,
     {"...........", "...........", "#..........", "#####.#####"},
     2,
     200},
    {"a full top row stays when nothing below clears",
     {"###########", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "#.........."},
     0,
     {"###########", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "#.........."},
     0,
     0},
    {"a full top row goes once a clearing below moves it down",
     {"###########", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "...........", "...........", "...........", "...........",
      "...........", ".#.........", "###########"},
     0,
     {"...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", ".#........."},
     2,
     200},
    {"five rows at once score as four",
     {"..#........", "###########", "###########", "###########", "###########", "###########"},
     40,
     {"...........", "...........", "...........", "...........", "...........", "..#........"},
     5,
     1050},
    {"wide board, three rows",
     {"####.###############", "####################", "####################",
      "####################"},
     0,
     {"....................", "....................", "....................",
      "####.###############"},
     3,
     680},
};

TEST(ClearLines, RemovesFullRowsBelowTheTopAndScoresThem) {
    for (const PassCase& c : PassCases) {
        SCOPED_TRACE(c.Name);
        Rig rig;
        rig.Start(0, 0);
        DrawBoard(rig.State, c.Before);
        rig.State.Score = c.ScoreBefore;
        const auto width = static_cast<int32_t>(c.Before.begin()->size());
        // Each cleared row draws one value per column for its new top row, which the draw count
        // checked below confirms.
        rig.Random.PushRepeated(0, c.Lines * width);
        const int32_t drawsBefore = rig.Random.Draws;

        rig.Play.ClearLines();

        EXPECT_EQ(Picture(rig.State, BoardRows - static_cast<int32_t>(c.After.size())),
                  std::vector<std::string>(c.After.begin(), c.After.end()));
        EXPECT_EQ(rig.State.Lines, c.Lines);
        EXPECT_EQ(rig.State.Score, c.Score);
        EXPECT_EQ(rig.Random.Draws - drawsBefore, c.Lines * width);
        EXPECT_EQ(rig.State.Width, width);
    }
}

TEST(ClearLines, EachClearedRowBringsAFreshTopRowOfVariants) {
    Rig rig;
    rig.Start(0, 0);
    DrawBoard(rig.State, {"#..........", "###########"});
    // A draw's value shows modulo 16: 31 gives 144 + 15. The marker's filled cell moves down to
    // row 14, and 0 is a filled code, as the solid start board shows.
    rig.Random.Push({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 31});
    rig.Play.ClearLines();
    for (int32_t k = 0; k < 10; ++k)
        EXPECT_EQ(rig.State.Board.GetCell(k, 0), 144 + k);
    EXPECT_EQ(rig.State.Board.GetCell(10, 0), 144 + 15);
    EXPECT_EQ(rig.State.Board.GetCell(0, 14), 0);
}

constexpr std::string_view Full = "###########";
constexpr std::string_view Marker = "..#........";

// The width grows by one when Lines reaches GrowAt with Growth on, and GrowAt moves on by lvls
// either way. For example, 8 lines plus 4 reach 12, which crosses 10 once, giving width 12 and a
// GrowAt of 20. From 19 plus 2 with lvls 5, the step moves to 25.
struct GrowthCase {
    const char* Name;
    std::initializer_list<std::string_view> Rows;
    int32_t LinesBefore;
    int32_t GrowAtBefore;
    bool Growth;
    int32_t lvls; // as read during the pass
    int32_t Width;
    int32_t GrowAt;
    int32_t Points;
};

const GrowthCase GrowthCases[] = {
    {"the 10th line grows the board", {Marker, Full}, 9, 10, true, 10, 12, 20, 100},
    {"lines 9 to 12 at once grow it once",
     {Marker, Full, Full, Full, Full},
     8,
     10,
     true,
     10,
     12,
     20,
     1000},
    {"short of the step", {Marker, Full}, 8, 10, true, 10, 11, 10, 100},
    {"growth off: the step still moves on", {Marker, Full}, 9, 10, false, 10, 11, 20, 100},
    {"growth on again: no catch-up", {Marker, Full}, 10, 20, true, 10, 11, 20, 100},
    {"lines per step read at the step", {Marker, Full, Full}, 19, 20, true, 5, 12, 25, 200},
};

TEST(ClearLines, GrowsTheBoardEveryStepOfLines) {
    for (const GrowthCase& c : GrowthCases) {
        SCOPED_TRACE(c.Name);
        Rig rig;
        rig.Start(0, 0);
        GameState& s = rig.State;
        DrawBoard(s, c.Rows);
        s.Lines = c.LinesBefore;
        s.GrowAt = c.GrowAtBefore;
        rig.Settings.Set(SettingIndex("Growth"), c.Growth);
        rig.Settings.Set(SettingIndex("lvls"), c.lvls);
        const auto rows = static_cast<int32_t>(c.Rows.size()) - 1;
        // On top of the new top rows, a grown column takes 2 * BoardRows draws. These are left
        // queued when the board does not grow.
        rig.Random.PushRepeated(0, rows * StartWidth + 2 * BoardRows);

        rig.Play.ClearLines();

        EXPECT_EQ(s.Lines, c.LinesBefore + rows);
        EXPECT_EQ(s.Width, c.Width);
        EXPECT_EQ(s.Board.Columns(), c.Width);
        EXPECT_EQ(s.GrowAt, c.GrowAt);
        // Two rows on width 11 give 200, not the width-12 amount, so scoring happens before the
        // board widens.
        EXPECT_EQ(s.Score, c.Points); // on the width before the growth
        EXPECT_EQ(rig.Random.Queue.size(), c.Width == 12 ? 0u : size_t{2 * BoardRows});
    }
}

} // namespace
} // namespace kalvera
