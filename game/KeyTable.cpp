// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyTable.h"

namespace kalvera {

// Esc and F3 are handed back to the window without touching the game; any key not listed does
// nothing and gives None.
WindowAction RunKeyTable(Game& game, int32_t key) {
    switch (key) {
    case KeyEnter:
        game.TogglePause();
        break;
    case KeyShift:
        game.ShiftDrop();
        break;
    case KeyCtrl:
        game.CtrlDrop();
        break;
    case KeyEsc:
        return WindowAction::OpenMenu;
    case KeySpace:
        game.Space();
        break;
    case KeyLeft:
        game.MoveLeft();
        break;
    case KeyUp:
        game.Rotate();
        break;
    case KeyRight:
        game.MoveRight();
        break;
    case KeyDown:
        game.StepDown();
        break;
    // F2 starts a new game at any moment, even mid-game or paused, without going through the
    // high-score entry.
    case KeyF2:
        game.NewGame();
        break;
    case KeyF3:
        return WindowAction::ShowSettings;
    default:
        break;
    }
    return WindowAction::None;
}

} // namespace kalvera
