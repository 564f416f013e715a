// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "game/ViewCells.h"

namespace kalvera {
namespace {

using test::Rig;

uint8_t At(const ViewCells& view, int32_t column, int32_t row) {
    // The view is stored column by column, BoardRows cells per column. For example, view cell (2,
    // 7) is at 2 * BoardRows + 7.
    return view[static_cast<size_t>(column * BoardRows + row)];
}

TEST(ComposeView, PauseScreenHidesEverythingRunningOrNot) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running" : "no game");
        Rig rig;
        if (running)
            rig.Start(3, 0);
        rig.State.Paused = true;
        const ViewCells view = ComposeView(rig.State);
        for (int32_t c = 0; c < ViewColumns; ++c)
            for (int32_t r = 0; r < BoardRows; ++r) {
                // The pause caption sits on row 7 over columns 2 .. 8 with codes 137 .. 143. Every
                // other cell is code 1, whether a game is running or not.
                const bool caption = r == 7 && c >= 2 && c <= 8;
                EXPECT_EQ(At(view, c, r), caption ? 137 + c - 2 : 1) << c << ", " << r;
            }
    }
}

struct WrapCase {
    int32_t Width;
    int32_t ViewColumn;
};

// View columns near the board's end, on widths 11 and 14, make the eleven shown columns wrap past
// the last board column.
const WrapCase WrapCases[] = {{11, 0}, {11, 5}, {11, 10}, {14, 3}, {14, 12}};

TEST(ComposeView, ShowsElevenBoardColumnsFromTheViewColumnAround) {
    for (const WrapCase& c : WrapCases) {
        SCOPED_TRACE(testing::Message() << "width " << c.Width << ", view " << c.ViewColumn);
        GameState s;
        s.Width = c.Width;
        s.Board.Resize(c.Width);
        // Each board cell gets its own code, k * BoardRows + r, so every view cell tells which
        // board column and row it came from.
        for (int32_t k = 0; k < c.Width; ++k)
            for (int32_t r = 0; r < BoardRows; ++r)
                s.Board.SetCell(k, r, static_cast<uint8_t>(k * BoardRows + r));
        s.ViewColumn = c.ViewColumn;
        const ViewCells view = ComposeView(s);
        for (int32_t v = 0; v < ViewColumns; ++v)
            for (int32_t r = 0; r < BoardRows; ++r)
                EXPECT_EQ(At(view, v, r), ((c.ViewColumn + v) % c.Width) * BoardRows + r)
                    << "view column " << v << ", row " << r;
    }
}

TEST(ComposeView, DrawsTheFallingPieceBright) {
    Rig rig;
    rig.Start(1, 4);
    GameState& s = rig.State;
    s.ViewColumn = 9; // view coordinates do not depend on the board's turn
    s.PieceX = 2;
    s.PieceY = 6;
    s.Rotation = 1; // the L upright: pivot, below, below right, above
    const ViewCells view = ComposeView(s);
    // The falling piece's cells show its type plus 34, here 1 + 34 for the L.
    for (const auto& [c, r] : {std::pair{2, 6}, {2, 7}, {3, 7}, {2, 5}})
        EXPECT_EQ(At(view, c, r), 1 + 34) << c << ", " << r;
    // Cells beside the piece keep 144, the empty code the rig's board starts with.
    EXPECT_EQ(At(view, 3, 6), 144);
    EXPECT_EQ(At(view, 1, 5), 144);
}

struct CornerCase {
    const char* Name;
    bool SolidCorner; // board cell under view cell (10, 0)
    int32_t PieceX;
    int32_t PieceY;
    uint8_t Corner;
};

// An empty corner shows the next type plus 9, here 4 + 9. A corner holding code 0 keeps it. A
// falling piece over the corner shows its own code instead, 3 + 34 for the I.
const CornerCase CornerCases[] = {
    {"an empty corner shows the next piece", false, 5, 1, 4 + 9},
    {"a solid corner hides it", true, 5, 1, 0},
    {"the falling piece hides it", false, 9, 0, 3 + 34}, // flat I over view columns 7 .. 10
};

TEST(ComposeView, NextPieceIconOnlyInAnEmptyCorner) {
    for (const CornerCase& c : CornerCases) {
        SCOPED_TRACE(c.Name);
        Rig rig;
        rig.Start(3, 4);
        GameState& s = rig.State;
        s.ViewColumn = 4;
        if (c.SolidCorner)
            s.Board.SetCell(s.ViewColumn + 10, 0, 0);
        s.PieceX = c.PieceX;
        s.PieceY = c.PieceY;
        EXPECT_EQ(At(ComposeView(s), 10, 0), c.Corner);
    }
}

TEST(ComposeView, WithoutAGameNoPieceAndNoIcon) {
    Rig rig;
    rig.Start(3, 4);
    rig.State.Running = false;
    // With Running false, neither the piece nor the next-piece icon is drawn, so every cell stays
    // at the empty code 144.
    const ViewCells view = ComposeView(rig.State);
    for (const uint8_t cell : view)
        EXPECT_EQ(cell, 144);
}

} // namespace
} // namespace kalvera
