// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"

#include <cstdint>
#include <string>

namespace kalvera::soak {

// Whether a code is one the rules can store in the board, or one the view can show.
bool StorableCode(uint8_t code);
bool ViewCode(uint8_t code);

// The invariants of the game state, checked after every command. Remembers the counters of the
// game in progress, which may only grow until the next new game.
class InvariantCheck {
public:
    // The first invariant the state breaks after a command, empty when all hold. `newGame`: the
    // command began a new game, so the counters start again.
    std::string Check(const GameState& state, bool newGame);

private:
    std::string CheckBoard(const GameState& state) const;
    std::string CheckPiece(const GameState& state) const;
    std::string CheckCounters(const GameState& state, bool newGame);

    bool started = false; // a game has begun: the start-up grey is gone for good
    int32_t score = 0;
    int32_t lines = 0;
    int32_t pieces = 0;
};

} // namespace kalvera::soak
