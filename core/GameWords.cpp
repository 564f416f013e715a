// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameWords.h"

namespace kalvera {

namespace {

std::string Figures(const GameState& s) {
    using std::to_string;
    return "Score " + to_string(s.Score) + ", lines " + to_string(s.Lines) + ", width " +
           to_string(s.Width) + ".";
}

} // namespace

std::string ViewDescription(const GameState& s, bool played) {
    // Paused is tested only together with Running, so a paused flag without a running game falls
    // through to the later cases.
    if (s.Running && s.Paused)
        return "Game paused. " + Figures(s) + " Enter resumes.";
    if (s.Running)
        return "Game in play. " + Figures(s);
    // With no game running, only `played` tells a finished game from the start screen.
    if (played)
        return GameOverWords(s.Score) + " Space starts a new game.";
    return "No game yet. Space starts a new game, Esc opens the menu.";
}

std::string GameOverWords(int32_t score) {
    return "Game over. Final score " + std::to_string(score) + ".";
}

std::string HighScoreWords(int32_t place) {
    // The table counts from 0, so place 0 reads as "place 1".
    return "New high score, place " + std::to_string(place + 1) + " in the table.";
}

} // namespace kalvera
