// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"
#include "game/ViewCells.h"
#include "scores/HighScoreTable.h"

#include <cstdint>
#include <string>

namespace kalvera::soak {

// What the window shows, checked as it is shown: every painted view, the end of each game and
// the high-score table the games leave behind.
class WindowCheck {
public:
    // A view the core painted for `state`.
    void Painted(const ViewCells& view, const GameState& state);
    // The command just run ended the game in `state`.
    void GameEnded(const GameState& state);
    void TableShown(const HighScoreTable& table);

    std::string Broken; // the first fault seen from inside a command
    int64_t GameOvers = 0;

private:
    void Fail(const std::string& fault);
};

} // namespace kalvera::soak
