// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

namespace kalvera {
namespace {

using test::Rig;

struct GrowCase {
    const char* Name;
    std::string_view Before; // row 14 on the starting width; the rows above are empty
    int32_t b;               // the new cell's column in row 14
    std::string_view After;
    uint8_t NewCell; // its code, from the variant 13
};

const GrowCase GrowCases[] = {
    {"an empty row stays empty", "...........", 4, "............", 144 + 13},
    {"between two solid cells: a bridge and two arrows", "###########", 5, "####>=<#####",
     16 + 13 % 9},
    {"one solid neighbour: an arrow and an empty cell", "##.........", 2, "#>..........", 144 + 13},
    {"last column: nothing moves, the seam's cells are marked", "#.........#", 11,
     "<.........>=", 16 + 13 % 9},
    {"column 0: the whole row moves right", "#.........#", 0, "=<.........>", 16 + 13 % 9},
    {"column 0 beside the old first cell", "#..........", 0, ".<..........", 144 + 13},
    {"last column beside the old last cell", "..........#", 11, "..........>.", 144 + 13},
};

TEST(GrowBoard, EachRowGetsOneNewCellOfItsOwn) {
    for (const GrowCase& c : GrowCases) {
        SCOPED_TRACE(c.Name);
        Rig rig;
        rig.Start(0, 0);
        GameState& s = rig.State;
        test::DrawBoard(s, {c.Before});
        s.ViewColumn = 3;
        for (int32_t row = 0; row < BoardRows - 1; ++row)
            rig.Random.Push({7, 0});
        rig.Random.Push({c.b, 13});
        rig.Random.Asked.clear();

        rig.Play.GrowBoard();

        EXPECT_EQ(s.Width, 12);
        EXPECT_EQ(s.ViewColumn, 3);
        std::vector<std::string> expected(BoardRows - 1, "............");
        expected.emplace_back(c.After);
        EXPECT_EQ(test::Picture(s, 0), expected);
        EXPECT_EQ(s.Board.GetCell(c.b, 14), c.NewCell);
        // Per row: the column, then a bridge's shade or an empty variant.
        std::vector<int32_t> asked;
        for (int32_t row = 0; row < BoardRows - 1; ++row)
            asked.insert(asked.end(), {12, 16});
        asked.insert(asked.end(), {12, c.NewCell < FirstEmptyCode ? 9 : 16});
        EXPECT_EQ(rig.Random.Asked, asked);
    }
}

} // namespace
} // namespace kalvera
