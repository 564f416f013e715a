// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kalvera {

// What the rules ask of the window, at the moments the game cycle names.
class GameWindow {
public:
    virtual ~GameWindow() = default;
    // Compose the view and draw it anew, now.
    virtual void PaintView() = 0;
    // Set the status line from the game state.
    virtual void UpdateStatus() = 0;
    // The end of a game, right after the game-over caption is painted: the window offers the
    // high-score entry once the command that ended the game has returned.
    virtual void EnterHighScore() = 0;
};

} // namespace kalvera
