// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page's script calls: the window's events into the core, and what the
// page asks of the core (the spin edits' rule, whether a dialog or the menu is up, whether a
// game was played); the layout is written into the page by the build (PrintLayout.cpp).

#include "Hoofd.h"
#include "LocalStorage.h"
#include "WebFrontend.h"
#include "core/Pad.h"
#include "core/SpinEdit.h"
#include "core/Thoofd.h"
#include "core/Touch.h"
#include "core/WindowLayout.h"
#include "game/ClockRandom.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace kalvera;

// Everything the main window owns, made once the page has its tile sheet.
struct Program {
    ClockRandom Random;
    LocalStorage Storage;
    KeyValueStore Store{Storage};
    WebFrontend Front;
    Thoofd hoofd{Random, Store, Front};
    // The finger on the view, if one is.
    std::optional<TouchStroke> Stroke;
    // The settings dialog's controls as the page gives them back on closing, by index.
    std::vector<SetsValue> Closing;
    // The pads' held buttons, frame by frame.
    PadPresses Pads;
    // The touch button held down, if one that repeats is.
    HeldRepeat Held;
};
std::unique_ptr<Program> program;

// Strings handed back to the script stay valid until the next call that returns one.
std::string returned;
const char* Return(std::string text) {
    returned = std::move(text);
    return returned.c_str();
}

} // namespace

kalvera::Thoofd& kalvera::Hoofd() {
    return program->hoofd;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void kalvera_start() {
    program = std::make_unique<Program>();
    program->hoofd.FormCreate();
    WatchStorage();
}

// Another tab of the game changed the stored table.
EMSCRIPTEN_KEEPALIVE void kalvera_store_changed() {
    program->hoofd.StoreChanged();
}

EMSCRIPTEN_KEEPALIVE void kalvera_key_down(int key) {
    program->hoofd.FormKeyDown(key);
}

// A finger on the view, in CSS pixels, with a column's width in the same: its stroke's keys go
// the way of the keyboard's.
EMSCRIPTEN_KEEPALIVE void kalvera_touch_start(double x, double y, double column) {
    program->Stroke.emplace(x, y, column);
}

EMSCRIPTEN_KEEPALIVE void kalvera_touch_move(double x, double y, int lifted) {
    if (!program->Stroke)
        return;
    const std::vector<int32_t> keys =
        lifted != 0 ? program->Stroke->End(x, y) : program->Stroke->Move(x, y);
    if (lifted != 0)
        program->Stroke.reset();
    for (const int32_t key : keys)
        program->hoofd.FormKeyDown(key);
}

// The browser took the finger over (a scroll, a system gesture): the stroke does no more.
EMSCRIPTEN_KEEPALIVE void kalvera_touch_cancel() {
    program->Stroke.reset();
}

EMSCRIPTEN_KEEPALIVE void kalvera_context_menu() {
    program->hoofd.FormContextMenu();
}

// The timer fired at `now`, the page's monotonic clock in ms: the core runs the ticks due and
// answers how many.
EMSCRIPTEN_KEEPALIVE int kalvera_timer(double now, int active) {
    return program->hoofd.Timer1Timer(static_cast<int64_t>(now * (ClockFrequency / 1000)),
                                      active != 0);
}

EMSCRIPTEN_KEEPALIVE void kalvera_activation(int active) {
    program->hoofd.ActivationChanged(active != 0);
}

EMSCRIPTEN_KEEPALIVE int kalvera_timer_wanted() {
    return program->hoofd.TimerWanted() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kalvera_menu_click(int item) {
    program->hoofd.MenuClick(static_cast<MenuItem>(item));
}

// The menu closed without an item chosen.
EMSCRIPTEN_KEEPALIVE void kalvera_menu_closed() {
    program->hoofd.MenuClosed();
}

EMSCRIPTEN_KEEPALIVE int kalvera_menu_open() {
    return program->hoofd.MenuOpen() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kalvera_dialog_open() {
    return program->hoofd.DialogOpen() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kalvera_played() {
    return program->hoofd.Played() ? 1 : 0;
}

// The settings dialog closing: the page gives back what each control of the list it was shown
// holds, by its index (a radio item or a check as `choice`, a spin edit's `text`); then the
// core takes them all.
EMSCRIPTEN_KEEPALIVE void kalvera_settings_value(int control, int choice, const char* text) {
    const auto i = static_cast<std::size_t>(control);
    if (control < 0 || i >= setsControls.size())
        return;
    if (program->Closing.empty())
        program->Closing = ValuesOf(program->hoofd.Sets().Controls());
    program->Closing[i] = {choice, text};
}

EMSCRIPTEN_KEEPALIVE void kalvera_settings_closed() {
    program->hoofd.SettingsClosed(program->Closing);
    program->Closing.clear();
}

// The spin edits' rules for the control at `control` of the settings list.
EMSCRIPTEN_KEEPALIVE const char* kalvera_spin_check(int control, const char* text) {
    return Return(SpinEditCheck(text, SetsRange(static_cast<std::size_t>(control))));
}

EMSCRIPTEN_KEEPALIVE const char* kalvera_spin_step(int control, const char* text, int steps) {
    return Return(SpinEditStep(text, SetsRange(static_cast<std::size_t>(control)), steps));
}

// Ok saves: the read, the change and the write under the lock of every tab of the game, and
// the table shown after them; until then the core waits at the name dialog.
EMSCRIPTEN_KEEPALIVE void kalvera_name_entered(int ok, const char* name) {
    if (ok == 0) {
        program->hoofd.NameEntered(false, name);
        return;
    }
    UnderStoreLock([text = std::string(name)] { program->hoofd.NameEntered(true, text); });
}

EMSCRIPTEN_KEEPALIVE void kalvera_high_scores_closed() {
    program->hoofd.HighScoresClosed();
}

// A touch button that repeats went down at `now` (ms); its own press goes through
// kalvera_key_down. Returns the ms until its first repeat is due, when the page calls
// kalvera_touch_repeat; that runs the repeat due then and returns the ms until the next, or -1
// once nothing is held (kalvera_touch_release).
EMSCRIPTEN_KEEPALIVE double kalvera_touch_hold(int key, double now) {
    program->Held.Press(key, static_cast<int64_t>(now));
    return static_cast<double>(program->Held.NextAt()) - now;
}

EMSCRIPTEN_KEEPALIVE double kalvera_touch_repeat(double now) {
    HeldRepeat& held = program->Held;
    if (held.Due(static_cast<int64_t>(now)))
        program->hoofd.FormKeyDown(held.Held());
    if (held.Held() == HeldRepeat::None)
        return -1;
    return static_cast<double>(held.NextAt()) - now;
}

EMSCRIPTEN_KEEPALIVE void kalvera_touch_release() {
    program->Held.Clear();
}

// One animation frame's read of the pads: `held` has a bit per PadButton of every pad
// together, `stickX` is the left stick's sideways lean (-1 … 1), `now` the clock in ms. The presses
// run through the core; the moves for the menu or a dialog come back, three bits each in order, the
// first lowest (PadMove, 0 for none).
EMSCRIPTEN_KEEPALIVE int kalvera_pad_frame(int held, double stickX, double now) {
    Thoofd& hoofd = program->hoofd;
    const PadPlace place = hoofd.PadPlaceNow();
    int moves = 0;
    int shift = 0;
    for (const PadButton button :
         program->Pads.Read(static_cast<PadButtons>(held) | StickButtons(stickX),
                            static_cast<int64_t>(now), place)) {
        const PadMove move = hoofd.PadPressed(button);
        if (move != PadMove::None && shift < 30) {
            moves |= static_cast<int>(move) << shift;
            shift += 3;
        }
    }
    return moves;
}

// The pads are not read for a while (the page hidden or not focused).
EMSCRIPTEN_KEEPALIVE void kalvera_pad_pause() {
    program->Pads.Pause();
}

EMSCRIPTEN_KEEPALIVE void kalvera_pad_unplugged() {
    program->hoofd.PadUnplugged();
}

} // extern "C"
