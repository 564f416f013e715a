// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "game/FindRectangle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kalvera {

void PrintTo(const Rectangle& r, std::ostream* out) {
    *out << "{c " << r.Column << ", rows " << r.Top << ".." << r.Bottom << ", w " << r.Columns
         << "}";
}

namespace {

using test::DrawBoard;
using test::Picture;
using test::Rig;

std::optional<Rectangle> Find(std::initializer_list<std::string_view> rows) {
    GameState state;
    DrawBoard(state, rows);
    return FindRectangle(state.Board, state.Width);
}

struct FindCase {
    const char* Name;
    std::initializer_list<std::string_view> Rows; // the last one is row 14
    std::optional<Rectangle> Expected;
};

const FindCase FindCases[] = {
    {"4x3 block", {"....####...", "....####...", "....####..."}, Rectangle{4, 12, 14, 4}},
    {"6x2 block", {"..######...", "..######..."}, Rectangle{2, 13, 14, 6}},
    {"full row", {"#.#.#.#.#.#", "###########"}, Rectangle{0, 14, 14, 11}},
    {"two full rows as one", {"###########", "###########"}, Rectangle{0, 13, 14, 11}},
    {"across the seam", {"###......##", "###......##", "###......##"}, Rectangle{9, 12, 14, 5}},
    {"3-wide strip", {"...###.....", "...###.....", "...###.....", "...###....."}, std::nullopt},
    {"row one short of full", {"##########."}, std::nullopt},
    {"fewer cells than a row", {"....####...", "....####..."}, std::nullopt},
    {"row 0 left out",
     {"####.......", "####.......", "####.......", "####.......", "...........", "...........",
      "...........", "...........", "...........", "...........", "...........", "...........",
      "...........", "...........", "..........."},
     Rectangle{0, 1, 3, 4}},
    {"larger area beats lower bottom",
     {"......#####", "......#####", "......#####", "####.......", "####.......", "####......."},
     Rectangle{6, 9, 11, 5}},
    {"lower bottom beats smaller c",
     {"####.......", "####.......", "####..####.", "......####.", "......####."},
     Rectangle{6, 12, 14, 4}},
    {"taller beats smaller c",
     {".......####.", "######.####.", "######.####."},
     Rectangle{7, 12, 14, 4}},
    {"smaller c beats a run from the seam",
     {"##..####.##", "##..####.##", "##..####.##"},
     Rectangle{4, 12, 14, 4}},
    {"width 20, 5x4",
     {"....#####...........", "....#####...........", "....#####...........",
      "....#####..........."},
     Rectangle{4, 11, 14, 5}},
    {"width 20, 6x3 too small",
     {"....######..........", "....######..........", "....######.........."},
     std::nullopt},
};

TEST(FindRectangle, ChoosesByTheRules) {
    for (const FindCase& c : FindCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Find(c.Rows), c.Expected);
    }
}

// Every rectangle of the board, tried one by one, against the run-based search.
std::optional<Rectangle> FindEveryRectangle(const Board& board, int32_t width) {
    const auto columnSolid = [&](int32_t c, int32_t t, int32_t b) {
        for (int32_t r = t; r <= b; ++r)
            if (!IsSolid(board.GetCell(c, r)))
                return false;
        return true;
    };
    // Larger area first, then lower bottom, then taller, then smaller start column.
    const auto rank = [](const Rectangle& r) {
        return std::tuple(r.Area(), r.Bottom, r.Height(), -r.Column);
    };
    std::optional<Rectangle> best;
    for (int32_t t = 1; t < BoardRows; ++t)
        for (int32_t b = t; b < BoardRows; ++b)
            for (int32_t c = 0; c < width; ++c)
                // Widening stops at the first column with a hole; the whole ring counts once.
                for (int32_t w = 1; w <= (c == 0 ? width : width - 1); ++w) {
                    if (!columnSolid(c + w - 1, t, b))
                        break;
                    const Rectangle r{c, t, b, w};
                    if (w < 4 || (r.Height() < 2 && w != width) || r.Area() < width)
                        continue;
                    if (!best || rank(r) > rank(*best))
                        best = r;
                }
    return best;
}

// Widths around the 64-column words the search packs a row into, and narrow ones.
constexpr int32_t OracleWidths[] = {11, 12, 13, 16, 63, 64, 65, 129};

TEST(FindRectangle, AgreesWithTryingEveryRectangle) {
    std::mt19937 generator(7);
    const auto uniform = [&](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(generator);
    };
    for (int32_t round = 0; round < 200; ++round) {
        const int32_t width = OracleWidths[static_cast<size_t>(round) % std::size(OracleWidths)];
        GameState state;
        state.Board.Resize(width);
        for (int32_t c = 0; c < width; ++c)
            for (int32_t r = 0; r < BoardRows; ++r)
                state.Board.SetCell(c, r, FirstEmptyCode);
        // Overlapping solid blocks, some across the seam, then a few holes: large blocks,
        // blocks cut by holes and ties all turn up.
        for (int32_t k = uniform(2, 6); k > 0; --k) {
            const int32_t c = uniform(0, width - 1);
            const int32_t w = uniform(1, width);
            const int32_t t = uniform(0, BoardRows - 1);
            const int32_t h = uniform(1, BoardRows - t);
            for (int32_t i = 0; i < w; ++i)
                for (int32_t r = t; r < t + h; ++r)
                    state.Board.SetCell(c + i, r, 0);
        }
        for (int32_t k = uniform(0, 3); k > 0; --k)
            state.Board.SetCell(uniform(0, width - 1), uniform(0, BoardRows - 1), FirstEmptyCode);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", width " << width);
        ASSERT_EQ(FindRectangle(state.Board, width), FindEveryRectangle(state.Board, width));
    }
}

struct ClearRectanglesTest : ::testing::Test {
    Rig Session;

    void SetUp() override {
        Session.Settings.Set(SettingIndex("Method"), 1);
        Session.Start(6, 0); // an O piece: the pivot, the cell left of it and the two below them
    }
};

TEST_F(ClearRectanglesTest, LockRemovesTheBlockAndRefillsItsColumnsFromTheTop) {
    DrawBoard(Session.State, {
                                 "..#..#.....",
                                 "..##.##.#..",
                                 "...#.#.....",
                                 "..##..##...",
                                 "..##..##...",
                             });
    for (int32_t v = 0; v < 12; ++v)
        Session.Random.Push({v});
    Session.Random.Push({3}); // the piece after next
    Session.State.PieceY = 13;
    Session.Play.LockPiece();

    // Only columns 2 .. 7 move, each by the two rows cleared.
    EXPECT_EQ(Picture(Session.State, 10), (std::vector<std::string>{
                                              "...........",
                                              "........#..",
                                              "..#..#.....",
                                              "..##.##....",
                                              "...#.#.....",
                                          }));
    // Column by column from c, each new column top to bottom.
    for (int32_t col = 2; col <= 7; ++col)
        for (int32_t r = 0; r < 2; ++r)
            EXPECT_EQ(Session.State.Board.GetCell(col, r), FirstEmptyCode + 2 * (col - 2) + r)
                << "column " << col << " row " << r;
    EXPECT_TRUE(Session.Random.Queue.empty());
    EXPECT_EQ(Session.State.NextType, 3);
    EXPECT_EQ(Session.State.Lines, 2);
    EXPECT_EQ(Session.State.Score, 109); // 100 * 12 div 11
}

struct ScoreCase {
    const char* Name;
    std::initializer_list<std::string_view> Rows;
    int32_t ScoreBefore;
    int32_t Score;
    int32_t Lines;
};

const ScoreCase ScoreCases[] = {
    {"full row at 11", {"###########"}, 0, 100, 1},
    {"6x2 at 11", {"######.....", "######....."}, 0, 109, 2},
    {"5x3 at 13", {"#####........", "#####........", "#####........"}, 0, 126, 3},
    {"full row at 20", {"####################"}, 0, 145, 1},
    {"4x6 at 20",
     {"####................", "####................", "####................",
      "####................", "####................", "####................"},
     0,
     174,
     6},
    {"score stops at its largest value",
     {"###########"},
     std::numeric_limits<int32_t>::max() - 5,
     std::numeric_limits<int32_t>::max(),
     1},
};

TEST_F(ClearRectanglesTest, ScoresByAreaAndWidth) {
    for (const ScoreCase& c : ScoreCases) {
        SCOPED_TRACE(c.Name);
        DrawBoard(Session.State, c.Rows);
        Session.State.Score = c.ScoreBefore;
        Session.State.Lines = 0;
        Session.Random.PushRepeated(0, 24);
        Session.Play.ClearRectangles();
        EXPECT_EQ(Session.State.Score, c.Score);
        EXPECT_EQ(Session.State.Lines, c.Lines);
        Session.Random.Queue.clear();
    }
}

// Two equal blocks: the lower goes first, the upper falls into its place and goes next.
const std::initializer_list<std::string_view> StackedBlocks{
    ".#.........", "####.......", "####.......", "####.......",
    "...........", "####.......", "####.......", "####.....#.",
};

TEST_F(ClearRectanglesTest, RepeatsUntilNoBlockIsLeft) {
    DrawBoard(Session.State, StackedBlocks);
    Session.Random.PushRepeated(0, 24);
    Session.Play.ClearRectangles();
    EXPECT_EQ(Picture(Session.State, 12),
              (std::vector<std::string>{"...........", ".#.........", ".........#."}));
    EXPECT_EQ(Session.State.Lines, 6);
    EXPECT_EQ(Session.State.Score, 218);
    EXPECT_TRUE(Session.Random.Queue.empty());
}

struct GrowthCase {
    const char* Name;
    bool Growth;
    std::initializer_list<std::string_view> Rows;
    int32_t LinesBefore;
    int32_t CellsCleared;
    int32_t Score; // paid at the width before growing
    int32_t Width;
    int32_t GrowAt;
};

const GrowthCase GrowthCases[] = {
    {"two blocks, one step", true, StackedBlocks, 0, 24, 218, 12, 10},
    {"growth off still moves the mark", false, StackedBlocks, 0, 24, 218, 11, 10},
    {"nothing cleared, mark already reached", true, {"#.#.#.#.#.#"}, 3, 0, 0, 12, 10},
};

TEST_F(ClearRectanglesTest, GrowthCheckOncePerPass) {
    for (const GrowthCase& c : GrowthCases) {
        SCOPED_TRACE(c.Name);
        Session.Start(6, 0);
        Session.Settings.Set(SettingIndex("Growth"), c.Growth);
        Session.Settings.Set(SettingIndex("lvls"),
                             7); // read at the check, not at the start of the game
        Session.State.GrowAt = 3;
        Session.State.Lines = c.LinesBefore;
        DrawBoard(Session.State, c.Rows);
        const bool grows = c.Width > StartWidth;
        Session.Random.PushRepeated(0, c.CellsCleared + (grows ? 2 * BoardRows : 0));
        Session.Play.ClearRectangles();
        EXPECT_TRUE(Session.Random.Queue.empty());
        EXPECT_EQ(Session.State.Score, c.Score);
        EXPECT_EQ(Session.State.Width, c.Width);
        EXPECT_EQ(Session.State.GrowAt, c.GrowAt);
    }
}

} // namespace

} // namespace kalvera
