// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreRows.h"

namespace kalvera {

HighScoreRows MakeHighScoreRows(const HighScoreTable& table) {
    HighScoreRows rows;
    // Every one of the HighScoreCount entries gets a row, empty ones included, so the viewer
    // always receives a full table; entry i shows position i + 1.
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const HighScoreEntry& e = table.Entries[i];
        rows[i] = {std::to_string(i + 1),   EntryName(e),
                   std::to_string(e.score), std::to_string(e.width),
                   std::to_string(e.level), std::to_string(e.lines),
                   std::to_string(e.pieces)};
    }
    return rows;
}

} // namespace kalvera
