// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page's script calls: the window's events into the core, and the few
// values of the core the page reads (the settings, the spin edits' rule); the layout is
// written into the page by the build (PrintLayout.cpp).

#include "Hoofd.h"
#include "Json.h"
#include "LocalStorage.h"
#include "WebFrontend.h"
#include "core/SpinEdit.h"
#include "core/Thoofd.h"
#include "core/TickClock.h"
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
    // The page's clock, performance.now(), in microseconds.
    TickClock Clock{1'000'000, TimerInterval};
    // The finger on the view, if one is.
    std::optional<TouchStroke> Stroke;
};
std::unique_ptr<Program> program;

// Strings handed back to the script stay valid until the next call that returns one.
std::string returned;
const char* Return(std::string text) {
    returned = std::move(text);
    return returned.c_str();
}

const SettingRange& RangeOf(const char* spinEdit) {
    return std::string_view(spinEdit) == "lvls" ? lvlsRange : piecesRange;
}

} // namespace

kalvera::Thoofd& kalvera::Hoofd() {
    return program->hoofd;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void kalvera_start() {
    program = std::make_unique<Program>();
    program->hoofd.FormCreate();
    program->hoofd.FormPaint();
    WatchStorage();
}

// Another tab of the game changed the stored table.
EMSCRIPTEN_KEEPALIVE void kalvera_store_changed() {
    program->hoofd.StoreChanged();
}

EMSCRIPTEN_KEEPALIVE void kalvera_form_paint() {
    program->hoofd.FormPaint();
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

EMSCRIPTEN_KEEPALIVE void kalvera_timer(int active) {
    program->hoofd.Timer1Timer(active != 0);
}

// The timer starts at `now` (ms, the page's monotonic clock).
EMSCRIPTEN_KEEPALIVE void kalvera_timer_start(double now) {
    program->Clock.Start(static_cast<int64_t>(now * 1000));
}

// The ticks due at `now` since the last call, a stall's backlog capped.
EMSCRIPTEN_KEEPALIVE int kalvera_timer_due(double now) {
    return program->Clock.Due(static_cast<int64_t>(now * 1000));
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

// The settings dialog's controls as the core keeps them, for the dialog to show.
EMSCRIPTEN_KEEPALIVE const char* kalvera_settings() {
    const SetsState& s = program->hoofd.Settings();
    const auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    return Return(
        "{\"Method\":" + std::to_string(s.MethodIndex) + ",\"Growth\":" + flag(s.GrowthChecked) +
        ",\"lvls\":" + JsonString(s.lvlsText) + ",\"nextlevel\":" + flag(s.nextlevelChecked) +
        ",\"pieces\":" + JsonString(s.piecesText) + ",\"stb\":" + std::to_string(s.stbIndex) + "}");
}

// The dialog closed: its controls go back into the core, then the core learns of the closing.
EMSCRIPTEN_KEEPALIVE void kalvera_settings_closed(int method, int growth, const char* lvls,
                                                  int nextlevel, const char* pieces, int stb) {
    SetsState& s = program->hoofd.Settings();
    s.MethodIndex = method;
    s.GrowthChecked = growth != 0;
    s.lvlsText = lvls;
    s.nextlevelChecked = nextlevel != 0;
    s.piecesText = pieces;
    s.stbIndex = stb;
    program->hoofd.SettingsClosed();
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

} // extern "C"
