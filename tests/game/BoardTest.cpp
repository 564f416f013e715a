// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "game/Board.h"

namespace kalvera {
namespace {

struct WrapCase {
    int32_t Width;
    int32_t Column;
    int32_t Expected;
};

// Columns wrap modulo the width into 0..Width-1, negatives included: 25 on width 11 gives 3 (25 -
// 22), and -12 gives 10 (-12 + 22), not a negative remainder.
const WrapCase WrapCases[] = {
    {11, 0, 0},    {11, 10, 10}, {11, -1, 10}, {11, 11, 0},  {11, 25, 3},
    {11, -12, 10}, {11, -22, 0}, {12, 11, 11}, {12, -1, 11}, {12, 12, 0},
};

TEST(Board, ColumnsWrapAroundTheCylinder) {
    for (const WrapCase& c : WrapCases) {
        SCOPED_TRACE(testing::Message() << "width " << c.Width << ", column " << c.Column);
        EXPECT_EQ(WrapColumn(c.Column, c.Width), c.Expected);

        // The accessors reach the same byte: column c, row r is byte c * 15 + r.
        Board board;
        board.Resize(c.Width);
        // The column is given unwrapped, so the write must land at the wrapped column's byte.
        board.SetCell(c.Column, 7, 42);
        EXPECT_EQ(board.Bytes()[static_cast<size_t>(c.Expected * BoardRows + 7)], 42);
        EXPECT_EQ(board.GetCell(c.Expected, 7), 42);
    }
}

TEST(Board, GrowingKeepsEveryByteInPlace) {
    Board board;
    // Cell (c, c) with code c + 1 gives each of the first 11 columns its own nonzero byte to check
    // after the resize.
    for (int32_t c = 0; c < StartWidth; ++c)
        board.SetCell(c, c, static_cast<uint8_t>(c + 1));
    const std::vector<uint8_t> before = board.Bytes();
    board.Resize(StartWidth + 1);
    // Storage is column by column, so growing appends the new column's bytes at the end and the
    // old bytes keep their offsets.
    ASSERT_EQ(board.Bytes().size(), size_t{12 * BoardRows});
    EXPECT_TRUE(std::equal(before.begin(), before.end(), board.Bytes().begin()));
}

TEST(Board, StartsSolidAndANewGameEmptiesItInStorageOrder) {
    test::Rig rig;
    for (const uint8_t cell : rig.State.Board.Bytes())
        EXPECT_EQ(cell, 0);

    // Byte i gets the i-th pushed value, so its expected code, FirstEmptyCode + i % 16, checks
    // that the board fills in storage order; each of the 165 cells (11 by 15) draws from a range
    // of 16.
    for (int32_t i = 0; i < StartWidth * BoardRows; ++i)
        rig.Random.Push({i});
    rig.Random.Push({0, 0});
    // The new game must shrink the board back to StartWidth.
    rig.State.Board.Resize(14); // a wider board from the game before
    rig.Play.NewGame();

    const std::vector<uint8_t>& cells = rig.State.Board.Bytes();
    ASSERT_EQ(cells.size(), size_t{StartWidth * BoardRows});
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i], FirstEmptyCode + i % 16) << "byte " << i;
    EXPECT_EQ(std::vector<int32_t>(rig.Random.Asked.begin(), rig.Random.Asked.begin() + 165),
              std::vector<int32_t>(165, 16));
}

} // namespace
} // namespace kalvera
