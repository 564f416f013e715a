// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Headless.h"

#include "game/KeyTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvera::soak {

// One command: a key press with its repaint and status refresh, a tick, a setting as the
// settings dialog leaves it, or a menu item.
struct Command {
    enum class Kind { Key, Tick, Set, Menu } kind;
    int32_t a = 0; // the key code, the setting or the menu item
    int32_t b = 0; // the setting's value
};

// A key of the window's key table and how often a random command presses it.
struct Key {
    int32_t Code;
    int32_t Weight;
};
// Key code 0 stands for every key the window does not act on.
inline constexpr std::array<Key, 12> Keys{{
    {KeyEnter, 4},
    {KeyShift, 8},
    {KeyCtrl, 8},
    {KeyEsc, 2},
    {KeySpace, 8},
    {KeyLeft, 14},
    {KeyUp, 14},
    {KeyRight, 14},
    {KeyDown, 14},
    {KeyF2, 1},
    {KeyF3, 2},
    {0, 2},
}};

// Whether the command begins a new game in the state `game` is in before it.
bool StartsNewGame(const Command& command, const GameState& game);
// Carries the command out as the window's front end would.
void Run(const Command& command, Headless& window);
// The command as a line of a kalvera-sim script.
std::string ScriptLine(const Command& command);
// The settings in force, as script lines.
std::vector<std::string> SettingLines(const GameSettings& settings);

} // namespace kalvera::soak
