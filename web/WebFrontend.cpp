// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebFrontend.h"

#include "LayoutJson.h"
#include "SettingsJson.h"

// The page's side of each call: web/library.js.
extern "C" {
// These are declared here and defined by the page's script, which receives only ints and pointers
// into the module's memory.
void kalvera_paint(const uint8_t* cells, int count);
void kalvera_status(const char* text);
void kalvera_open_menu(int atPointer);
void kalvera_show_settings(const char* controls);
void kalvera_ask_name(int score, const char* name);
void kalvera_show_high_scores(const char* rows, int selected);
void kalvera_set_timer(int running);
void kalvera_close_window();
}

namespace kalvera {

void WebFrontend::PaintView(const ViewCells& view) {
    // The cells cross as a pointer and a count; the count is cast to int, the type the page's side
    // takes.
    kalvera_paint(view.data(), static_cast<int>(view.size()));
}

void WebFrontend::UpdateStatus(const std::string& text) {
    kalvera_status(text.c_str());
}

void WebFrontend::OpenMenu(MenuPlace place) {
    // The menu's place crosses as 1 or 0, as the timer's state does below, since the page's side
    // takes plain ints.
    kalvera_open_menu(place == MenuPlace::Pointer ? 1 : 0);
}

void WebFrontend::ShowSettings(const SetsControls& controls) {
    // The JSON string is a temporary, so its pointer is valid only until kalvera_show_settings
    // returns.
    kalvera_show_settings(SettingsJson(controls).c_str());
}

void WebFrontend::AskName(int32_t score, const std::string& name) {
    kalvera_ask_name(score, name.c_str());
}

void WebFrontend::ShowHighScores(const HighScoreRows& rows, int32_t selected) {
    kalvera_show_high_scores(RowsJson(rows).c_str(), selected);
}

void WebFrontend::SetTimer(bool running) {
    kalvera_set_timer(running ? 1 : 0);
}

void WebFrontend::CloseWindow() {
    kalvera_close_window();
}

} // namespace kalvera
