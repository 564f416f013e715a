#pragma once

#include "game/GameSettings.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "scores/HighScoreTable.h"

#include <cstdint>
#include <string>

namespace kalvera::soak {

// The window as the rules see it: composes the view and the status line when asked, checks the
// game-over caption, and keeps a high-score table of the games that end.
class SoakWindow final : public GameWindow {
public:
    explicit SoakWindow(const GameSettings& settings) : settings(settings) {}
    // The game whose state the window shows; set once the game exists.
    void Show(const GameState& shown) { state = &shown; }
    void PaintView() override;
    void UpdateStatus() override;
    void EnterHighScore() override;

    std::string Broken; // the first fault seen from inside a command
    int64_t GameOvers = 0;

private:
    const GameState* state = nullptr;
    const GameSettings& settings;
    HighScoreTable table;
    std::string status;
};

} // namespace kalvera::soak
