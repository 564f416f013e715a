// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HeldRepeat.h"
#include "game/KeyTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kalvera {

// Play by touch. Every on-screen button and every gesture comes down to keys of the key table,
// handed to Thoofd::FormKeyDown, so that it does in every state (paused, over, a dialog up)
// exactly what those keys do there.

struct TouchButton {
    const char* Name;
    const char* Label; // what it does, for a screen reader
    const char* Glyph; // what it shows
    KeyCode Key;
    bool Repeats; // held, it repeats by HeldRepeat's rule
};

// In the order the page lays them out: the commands of a game, then the window's.
inline constexpr std::array<TouchButton, 8> TouchButtons{{
    {"left", "Move left", "\u25c0", KeyLeft, true},
    {"turn", "Turn", "\u21bb", KeyUp, false},
    {"right", "Move right", "\u25b6", KeyRight, true},
    {"down", "One row down", "\u25bc", KeyDown, true},
    {"drop", "Drop", "\u2913", KeyCtrl, false},
    {"pause", "Pause", "\u275a\u275a", KeyEnter, false},
    {"newgame", "New game", "New", KeyF2, false},
    {"menu", "Menu", "\u2630", KeyEsc, false},
}};

// The page's legend for a newcomer: the keys, and on a touch screen the gestures.
struct LegendLine {
    const char* Input;
    const char* Action;
};
inline constexpr std::array<LegendLine, 9> KeyLegend{{
    {"Space", "new game; in a game, drop"},
    {"\u2190 \u2192", "move"},
    {"\u2191", "turn"},
    {"\u2193", "one row down"},
    {"Ctrl", "drop and lock"},
    {"Shift", "drop, not locked"},
    {"Enter", "pause"},
    {"F2 / F3", "new game / settings"},
    {"Esc", "menu"},
}};
inline constexpr std::array<LegendLine, 3> GestureLegend{{
    {"Tap", "turn"},
    {"Swipe sideways", "move, a column per column"},
    {"Swipe down", "drop and lock"},
}};

// One finger's stroke over the view, in any unit as long as `column` (a column's width on the
// screen) is in the same. A tap turns the piece; every column's width swiped sideways moves it
// a column, as the finger goes, so the piece follows the finger; a swipe down of two columns'
// height drops and locks it. A stroke that starts downwards never moves sideways, and one that
// has moved or dropped is no tap.
class TouchStroke {
public:
    TouchStroke(double x, double y, double column);

    // The finger is at (x, y) now: the keys due.
    std::vector<int32_t> Move(double x, double y);
    // The finger left the screen at (x, y): the keys due.
    std::vector<int32_t> End(double x, double y);

private:
    double X0, Y0, Column;
    int32_t Moved = 0; // columns moved, right positive
    bool Vertical = false;
    bool Dropped = false;
    bool Wandered = false; // left the tap's circle
};

} // namespace kalvera
