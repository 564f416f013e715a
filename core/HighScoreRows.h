// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/HighScoreTable.h"

#include <array>
#include <string>

namespace kalvera {

// The viewer's seven columns: caption, width in pixels, and whether the text is right-aligned.
struct HighScoreColumn {
    const char* Caption;
    int32_t Width;
    bool RightAligned;
};
inline constexpr std::array<HighScoreColumn, 7> HighScoreColumns{{
    {"Position", 20, false},
    {"Name", 200, false},
    {"Score", 75, true},
    {"Width", 50, true},
    {"Level", 50, true},
    {"Lines", 50, true},
    {"Pieces", 50, true},
}};

// One row of the viewer per entry, all ten always: the position from 1, the name's stored
// bytes (the front end decodes them as it encoded them), then the five numbers in decimal.
using HighScoreRow = std::array<std::string, HighScoreColumns.size()>;
using HighScoreRows = std::array<HighScoreRow, HighScoreCount>;

HighScoreRows MakeHighScoreRows(const HighScoreTable& table);

} // namespace kalvera
