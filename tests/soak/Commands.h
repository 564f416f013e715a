#pragma once

#include "game/FormKeyDown.h"
#include "game/Game.h"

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

// A key of the window's key table.
struct Key {
    int32_t Code;
    std::string_view Name; // as kalvera-sim names it
    int32_t Weight;        // how often a random command presses it
};
// Key code 0 stands for every key the window does not act on.
inline constexpr std::array<Key, 12> Keys{{
    {KeyEnter, "enter", 4},
    {KeyShift, "shift", 8},
    {KeyCtrl, "ctrl", 8},
    {KeyEsc, "esc", 2},
    {KeySpace, "space", 8},
    {KeyLeft, "left", 14},
    {KeyUp, "up", 14},
    {KeyRight, "right", 14},
    {KeyDown, "down", 14},
    {KeyF2, "f2", 1},
    {KeyF3, "f3", 2},
    {0, "other", 2},
}};

// A setting of the settings dialog, as kalvera-sim names it.
struct Setting {
    std::string_view Name;
    SettingRange Range;
};
inline constexpr std::array<Setting, 6> Settings{{
    {"Method", MethodRange},
    {"Growth", GrowthRange},
    {"lvls", lvlsRange},
    {"nextlevel", nextlevelRange},
    {"pieces", piecesRange},
    {"stb", stbRange},
}};

// Whether the command begins a new game in the state `game` is in before it.
bool StartsNewGame(const Command& command, const Game& game);
// Carries the command out as the window would.
void Run(const Command& command, Game& game, PlainSettings& settings, GameWindow& window);
// The command as a line of a kalvera-sim script.
std::string ScriptLine(const Command& command);
// The settings in force, as script lines.
std::vector<std::string> SettingLines(const PlainSettings& settings);

} // namespace kalvera::soak
