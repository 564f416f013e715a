// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HeldRepeat.h"
#include "Touch.h"
#include "game/GameState.h"
#include "game/KeyTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kalvera {

// Play by game pad. As with touch, every button comes down to a key of the key table, handed to
// Thoofd::FormKeyDown, so it does in every state exactly what that key does; with the menu or a
// dialog up a button moves through it as the arrow keys and Tab do.

// The buttons by their place on the pad, as SDL's game controllers, the browser's standard
// mapping and XInput all lay them out: the face buttons by compass point (south is A on an Xbox
// pad, cross on a PlayStation pad).
enum class PadButton : uint8_t {
    South,
    East,
    West,
    North,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
};
inline constexpr int32_t PadButtonCount = 12;

// The held buttons of every pad together, a bit per button: any pad plays.
using PadButtons = uint32_t;
constexpr PadButtons PadBit(PadButton b) {
    return PadButtons{1} << static_cast<uint32_t>(b);
}

// Where a press goes: the main window, its popup menu, or one of the dialogs.
enum class PadPlace { Window, Menu, Dialog };

// What a button does with the menu or a dialog up, for a front end to carry out as its toolkit's
// keys: Previous and Next move through the menu's items (Up, Down) or the dialog's controls
// (Shift+Tab, Tab); Choose runs the menu item (Enter), presses the focused button or toggles the
// focused check box or radio button (Space), and on an edit box or spin edit presses the
// dialog's default button (Enter); Close closes the menu (Esc) or the dialog as its close box
// does; Less and More change a spin edit's value or a radio group's choice (Left, Right).
enum class PadMove { None, Previous, Next, Choose, Close, Less, More };

struct PadBinding {
    PadButton Button;
    KeyCode Key;  // in the window (Start: see PadKey)
    PadMove Move; // with the menu or a dialog up
};

// North doubles the Space key, so a game starts from the face buttons too. The shoulders do
// nothing: they are pressed by accident, and a stray new game would cost the game in play.
inline constexpr std::array<PadBinding, 10> PadBindings{{
    {PadButton::Left, KeyLeft, PadMove::Less},
    {PadButton::Right, KeyRight, PadMove::More},
    {PadButton::Down, KeyDown, PadMove::Next},
    {PadButton::Up, KeyUp, PadMove::Previous},
    {PadButton::South, KeyUp, PadMove::Choose},
    {PadButton::East, KeyCtrl, PadMove::Close},
    {PadButton::West, KeyShift, PadMove::None},
    {PadButton::North, KeySpace, PadMove::None},
    {PadButton::Start, KeyEnter, PadMove::Choose},
    {PadButton::Back, KeyEsc, PadMove::Close},
}};

// The legend's lines for a pad, as KeyLegend's for the keys.
inline constexpr std::array<LegendLine, 8> PadLegend{{
    {"D-pad \u2190 \u2192, left stick", "move"},
    {"D-pad \u2191, A / \u2715", "turn"},
    {"D-pad \u2193", "one row down"},
    {"B / \u25cb", "drop and lock"},
    {"X / \u25a1", "drop, not locked"},
    {"Y / \u25b3", "new game; in a game, drop"},
    {"Start", "new game; in a game, pause"},
    {"Back / Select", "menu"},
}};

// How far the left stick must lean (of its full travel, 1) to count as the D-pad's Left or Right.
inline constexpr double PadStickDeadZone = 0.5;
// The D-pad bits the left stick's sideways lean `x` (-1 … 1, right positive) stands for.
PadButtons StickButtons(double x);

// A button's key in the window: Start pauses and resumes (Enter) while a game runs or is
// paused, and otherwise starts one (Space). 0 for a button without a key.
int32_t PadKey(PadButton button, const GameState& state);
// A button's move with the menu or a dialog up.
PadMove PadMoveOf(PadButton button);
// Whether a held button repeats there: in the window the moves (Left, Right, Down), as held
// keys do; in the menu and the dialogs the arrows.
bool PadRepeats(PadButton button, PadPlace place);

// Turns the held buttons, read at most once a frame, into presses: a button's press when it
// goes down, then while it is held its repeats by the clock readings given (ms).
class PadPresses {
public:
    // The buttons pressed by `held` at `now`, in the order of PadButton.
    std::vector<PadButton> Read(PadButtons held, int64_t now, PadPlace place);
    // The pads are not read for a while (the window is inactive): what is held then counts as
    // held, without repeats, until it is let go.
    void Pause();

private:
    PadButtons down = 0;
    HeldRepeat repeat;
};

} // namespace kalvera
