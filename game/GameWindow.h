#pragma once

namespace kalvera {

// What the rules ask of the window, at the moments the game cycle names.
class GameWindow {
public:
    virtual ~GameWindow() = default;
    // Draw the view anew, now.
    virtual void Repaint() = 0;
    // Set the status line from the game state.
    virtual void RefreshStatus() = 0;
    // The end of a game: offer the high-score entry. Returns once its dialogs have closed.
    virtual void EnterHighScore() = 0;
};

} // namespace kalvera
