// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// What the core calls on the page, linked into the module as emscripten's JavaScript library:
// each entry under the C declaration that WebFrontend.cpp calls, turning its arguments into
// script values for the page's `front` (web/page/rest.js), which the page hands the module.
mergeInto(LibraryManager.library, {
  // void kalvera_paint(const uint8_t* cells, int count);
  kalvera_paint: function(cells, count) {
    Module.front.paintView(HEAPU8.subarray(cells, cells + count));
  },
  // void kalvera_status(const char* text);
  kalvera_status: function(text) {
    Module.front.updateStatus(UTF8ToString(text));
  },
  // void kalvera_open_menu(int atPointer);
  kalvera_open_menu: function(atPointer) {
    Module.front.openMenu(atPointer !== 0);
  },
  // void kalvera_show_settings(const char* controls); the dialog's controls as JSON, in order.
  kalvera_show_settings: function(controls) {
    Module.front.showSettings(JSON.parse(UTF8ToString(controls)));
  },
  // void kalvera_ask_name(int score, const char* name);
  kalvera_ask_name: function(score, name) {
    Module.front.askName(score, UTF8ToString(name));
  },
  // void kalvera_show_high_scores(const char* rows, int selected); the rows as JSON.
  kalvera_show_high_scores: function(rows, selected) {
    Module.front.showHighScores(JSON.parse(UTF8ToString(rows)), selected);
  },
  // void kalvera_set_timer(int running);
  kalvera_set_timer: function(running) {
    Module.front.setTimer(running !== 0);
  },
  // void kalvera_close_window();
  kalvera_close_window: function() {
    Module.front.closeWindow();
  },
});
