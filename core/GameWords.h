// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"

#include <cstdint>
#include <string>

namespace kalvera {

// The game in words, for players who cannot see the picture: the view's accessible name and
// description, and what a screen reader is asked to say when the game moves on. Every front
// end shows the same words, so they live here once.

// The accessible name of the view.
inline constexpr const char* ViewName = "Play field";

// What the view shows that a player needs: no game yet, a game in play or paused with its
// score, lines and width, or a game over with its final score. `played` tells the end of a
// game from the wall of blocks before the first one, which the state alone does not.
std::string ViewDescription(const GameState& state, bool played);

// The announcements.
inline constexpr const char* GameStartedWords = "New game started.";
inline constexpr const char* GamePausedWords = "Game paused.";
inline constexpr const char* GameResumedWords = "Game resumed.";
std::string GameOverWords(int32_t score);
// `place` counts from 0, as the table's rows do.
std::string HighScoreWords(int32_t place);

} // namespace kalvera
