// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page's script calls: the window's events into the core, and the few
// values of the core the page reads (the spin edits' rule); the layout is
// written into the page by the build (PrintLayout.cpp).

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
    // The settings dialog's controls as the page gives them back on closing.
    SetsState Closing;
    // The pads' held buttons, frame by frame.
    PadPresses Pads;
};
std::unique_ptr<Program> program;

// Strings handed back to the script stay valid until the next call that returns one.
std::string returned;
const char* Return(std::string text) {
    returned = std::move(text);
    return returned.c_str();
}

// A spin edit's range by its name; a name the table lacks gets the first spin edit's.
const SettingRange& RangeOf(const char* spinEdit) {
    const std::size_t i = SettingIndex(spinEdit);
    return SettingTable[i < SettingTable.size() ? i : SettingIndex("lvls")].Range;
}

} // namespace

kalvera::Thoofd& kalvera::Hoofd() {
    return program->hoofd;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void kalvera_start() {
    program = std::make_unique<Program>();
    program->hoofd.FormCreate();
    // The first view; from here the page keeps the last view it was given and redraws it.
    program->Front.PaintView(program->hoofd.View());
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

// The settings dialog closing: the page gives back each row of SettingTable's control in turn,
// a radio item or a check as `choice`, a spin edit's `text`; then the core takes them all.
EMSCRIPTEN_KEEPALIVE void kalvera_settings_control(int setting, int choice, const char* text) {
    const auto i = static_cast<std::size_t>(setting);
    if (i >= SettingTable.size())
        return;
    if (SettingTable[i].Control == SettingControl::SpinEdit)
        program->Closing.Text(i) = text;
    else
        program->Closing.SetChoice(i, choice);
}

EMSCRIPTEN_KEEPALIVE void kalvera_settings_closed() {
    program->hoofd.SettingsClosed(program->Closing);
}

EMSCRIPTEN_KEEPALIVE const char* kalvera_spin_check(const char* spinEdit, const char* text) {
    return Return(SpinEditCheck(text, RangeOf(spinEdit)));
}

EMSCRIPTEN_KEEPALIVE const char* kalvera_spin_step(const char* spinEdit, const char* text,
                                                   int steps) {
    return Return(SpinEditStep(text, RangeOf(spinEdit), steps));
}

EMSCRIPTEN_KEEPALIVE void kalvera_name_entered(int ok, const char* name) {
    program->hoofd.NameEntered(ok != 0, name);
}

EMSCRIPTEN_KEEPALIVE void kalvera_high_scores_closed() {
    program->hoofd.HighScoresClosed();
}

// One animation frame's read of the pads: `held` has a bit per PadButton of every pad
// together, `stickX` is the left stick's sideways lean (-1 … 1), `now` the clock in ms. The presses
// run through the core; the moves for the menu or a dialog come back, three bits each in order, the
// first lowest (PadMove, 0 for none).
EMSCRIPTEN_KEEPALIVE int kalvera_pad_frame(int held, double stickX, double now, int menuOpen) {
    Thoofd& hoofd = program->hoofd;
    const PadPlace place = hoofd.PadPlaceNow(menuOpen != 0);
    int moves = 0;
    int shift = 0;
    for (const PadButton button :
         program->Pads.Read(static_cast<PadButtons>(held) | StickButtons(stickX),
                            static_cast<int64_t>(now), place)) {
        const PadMove move = hoofd.PadPressed(button, menuOpen != 0);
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
