#pragma once

#include "HighScoreTable.h"

namespace kalvera {

struct GameState;
class HighScoreStore;
class Tseths;
class Tviewhs;

// At the end of a game: asks a qualifying player for a name, records the entry, saves the
// table and shows it. Nothing happens for a score that does not qualify or when the player
// does not confirm with Ok.
void EnterHighScore(const GameState& state, HighScoreTable& table, HighScoreStore& store,
                    Tseths& seths, Tviewhs& viewhs);

// Lists all ten entries in the viewer and shows it modally.
void ShowHighScores(const HighScoreTable& table, Tviewhs& viewhs);

} // namespace kalvera
