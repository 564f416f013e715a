// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "game/Pieces.h"

#include <algorithm>
#include <string>

namespace kalvera {
namespace {

// The piece's four cells drawn in a 5 x 5 box centred on the pivot ('o'), blocks as 'x'.
std::string Shape(int32_t type, int32_t rotation) {
    // The box is a 5 x 5 grid read row by row, so index 12 is row 2, column 2: the pivot's place.
    std::string box(25, '.');
    box[12] = 'o';
    // Only three offsets are drawn: the fourth cell is the pivot itself.
    for (int32_t i = 0; i < 3; ++i) {
        const Offset o = BlockOffset(type, rotation, i);
        // Each offset is moved by 2 to index the box, so offsets must stay within -2 .. 2. For
        // example, dx -1, dy 0 gives (0 + 2) * 5 - 1 + 2 = 11, the cell left of the pivot, while
        // dy 1 lands a row lower in the box.
        box[static_cast<size_t>((o.dy + 2) * 5 + o.dx + 2)] = 'x';
    }
    return box;
}

// One expected drawing of a piece type at one rotation, as Shape produces it.
struct ShapeCase {
    int32_t Type;
    int32_t Rotation;
    const char* Box; // five rows of five
};

// Each step a quarter turn counter-clockwise: what lay right of the pivot comes above it.
const ShapeCase ShapeCases[] = {
    {5, 0,
     "....."
     "....."
     ".xox."
     "..x.."
     "....."},
    {5, 1,
     "....."
     "..x.."
     "..ox."
     "..x.."
     "....."},
    {5, 2,
     "....."
     "..x.."
     ".xox."
     "....."
     "....."},
    {5, 3,
     "....."
     "..x.."
     ".xo.."
     "..x.."
     "....."},
    {1, 0,
     "....."
     "....."
     ".xox."
     ".x..."
     "....."},
    {1, 1,
     "....."
     "..x.."
     "..o.."
     "..xx."
     "....."},
    {1, 2,
     "....."
     "...x."
     ".xox."
     "....."
     "....."},
    {1, 3,
     "....."
     ".xx.."
     "..o.."
     "..x.."
     "....."},
    {3, 0,
     "....."
     "....."
     "xxox."
     "....."
     "....."},
    {3, 1,
     "....."
     "..x.."
     "..o.."
     "..x.."
     "..x.."},
    {0, 1,
     "....."
     "...x."
     "..ox."
     "..x.."
     "....."},
    {2, 1,
     "....."
     "..x.."
     "..ox."
     "...x."
     "....."},
};

// The five row literals of each case join into one 25-character string, so it compares directly
// with Shape's box.
TEST(Pieces, TurnsAQuarterCounterClockwisePerStep) {
    for (const ShapeCase& c : ShapeCases)
        EXPECT_EQ(Shape(c.Type, c.Rotation), c.Box)
            << "type " << c.Type << " rotation " << c.Rotation;
}

TEST(Pieces, UprightIAtRowOneFillsRowsZeroToThreeOfItsColumn) {
    test::Rig rig;
    // Type 3 is the I, the flat "xxox." shape in the table above, with type 0 queued next.
    rig.Start(3, 0);
    rig.State.Rotation = 1;
    ASSERT_TRUE(PieceFits(rig.State));
    // The pivot's board column is the view column plus the piece's column in the view.
    const int32_t a = rig.State.ViewColumn + rig.State.PieceX;
    std::vector<int32_t> rows;
    for (const Cell& cell : PieceCells(rig.State)) {
        EXPECT_EQ(cell.Column, a);
        rows.push_back(cell.Row);
    }
    // Only which rows are covered is checked, not the order PieceCells gives them in.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int32_t>{0, 1, 2, 3}));
}

// One placement of a piece over a drawn board, and whether PieceFits must accept it.
struct FitCase {
    const char* Name;
    std::initializer_list<std::string_view> Rows; // bottom rows of the board; last is row 14
    int32_t ViewColumn;
    int32_t PieceX;
    int32_t PieceY;
    int32_t Type;
    int32_t Rotation;
    bool Fits;
};

// A flat I with its pivot at board column 10 covers columns 8, 9, 10 and 0.
const FitCase FitCases[] = {
    {"seam, all empty", {"..........."}, 8, 2, 14, 3, 0, true},
    {"seam, column 0 solid", {"#.........."}, 8, 2, 14, 3, 0, false},
    {"seam, column 8 solid", {"........#.."}, 8, 2, 14, 3, 0, false},
    {"seam, column 1 solid", {".#........."}, 8, 2, 14, 3, 0, true},
    {"seam, column 7 solid", {".......#..."}, 8, 2, 14, 3, 0, true},
    {"pivot itself solid", {"..........#"}, 8, 2, 14, 3, 0, false},
    {"flat I below the floor, last column", {"..........."}, 8, 2, 15, 3, 0, false},
    {"upright I reaching row 15", {"..........."}, 0, 5, 13, 3, 1, false},
    {"upright I down to row 14", {"..........."}, 0, 5, 12, 3, 1, true},
    {"upright I reaching row -1", {"..........."}, 0, 5, 0, 3, 1, false},
    {"T tip in row 15", {"..........."}, 0, 5, 14, 5, 0, false},
    {"T upside down on the floor", {"..........."}, 0, 5, 14, 5, 2, true},
    {"T upside down, tip in row -1", {"..........."}, 0, 5, 0, 5, 2, false},
};

TEST(PieceFits, NeedsEveryCellInsideTheRowsAndEmpty) {
    for (const FitCase& c : FitCases) {
        // A fresh state for each case, so no board or piece carries over between cases.
        GameState state;
        // Sets Width to the pictures' length, 11 here, and empties every row above the drawn ones.
        test::DrawBoard(state, c.Rows);
        state.ViewColumn = c.ViewColumn;
        state.PieceX = c.PieceX;
        state.PieceY = c.PieceY;
        state.PieceType = c.Type;
        state.Rotation = c.Rotation;
        EXPECT_EQ(PieceFits(state), c.Fits) << c.Name;
    }
}

} // namespace
} // namespace kalvera
