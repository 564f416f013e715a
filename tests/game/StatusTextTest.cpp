// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestSupport.h"

#include "game/StatusText.h"

namespace kalvera {
namespace {

struct StatusCase {
    int32_t Format;
    int32_t Score;
    int32_t Level;
    int32_t Lines;
    int32_t Width;
    int32_t PieceCount;
    const char* Text;
};

// Format 0 shows only score, lines and width, dropping level and piece count. Format 1 lists all
// five fields in bracketed order: score, level, lines, width, pieces. The largest int32 score is
// printed in full.
const StatusCase StatusCases[] = {
    {0, 0, 0, 0, 11, 0, "Score:0 Lines:0 Width:11"},
    {0, 411, 3, 1, 11, 4, "Score:411 Lines:1 Width:11"},
    {0, 2147483647, 9, 1234, 140, 5000, "Score:2147483647 Lines:1234 Width:140"},
    {1, 1250, 2, 17, 12, 230, "[1250,2,17,12,230]"},
    {1, 0, 0, 0, 11, 1, "[0,0,0,11,1]"},
};

// Only the five shown fields are set, so nothing else of the state feeds the text.
TEST(StatusText, BothFormats) {
    for (const StatusCase& c : StatusCases) {
        GameState s;
        s.Score = c.Score;
        s.Level = c.Level;
        s.Lines = c.Lines;
        s.Width = c.Width;
        s.PieceCount = c.PieceCount;
        EXPECT_EQ(StatusText(s, c.Format), c.Text);
    }
}

} // namespace
} // namespace kalvera
