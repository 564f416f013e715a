// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Game.h"

#include <cstdint>

namespace kalvera {

// The key codes the main window acts on.
enum KeyCode : uint16_t {
    KeyEnter = 13,
    KeyShift = 16,
    KeyCtrl = 17,
    KeyEsc = 27,
    KeySpace = 32,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyF2 = 113,
    KeyF3 = 114,
};

// What a key asks of the window itself, beyond the game.
enum class WindowAction { None, OpenMenu, ShowSettings };

// Runs the game command of one key press. Only the key code counts, never the modifiers.
// The caller then repaints and refreshes the status, whatever the key was.
WindowAction RunKeyTable(Game& game, int32_t key);

} // namespace kalvera
