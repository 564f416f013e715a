// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreRows.h"
#include "SetsState.h"
#include "game/ViewCells.h"

#include <cstdint>
#include <string>

namespace kalvera {

// Where the popup menu opens: Esc opens it at the client area's top-left corner, a right
// click where the pointer is.
enum class MenuPlace { ClientOrigin, Pointer };

// What the main window's behaviour asks of the toolkit that shows it. Every call comes from
// inside a call into Thoofd, on the one thread. The three dialogs may be modal (the call
// returns once the dialog has closed) or not (it returns at once); either way the front end
// reports the closing through the matching Thoofd call, exactly once.
class Frontend {
public:
    virtual ~Frontend() = default;
    // Copies the 165 tiles to the view, now.
    virtual void PaintView(const ViewCells& view) = 0;
    // Sets the status panel's text.
    virtual void UpdateStatus(const std::string& text) = 0;
    // Opens the popup menu; on closing: Thoofd::MenuClick with the item chosen, Thoofd::MenuClosed
    // when none was.
    virtual void OpenMenu(MenuPlace place) = 0;
    // Shows the settings dialog, built and loaded in one loop over `controls`; on closing:
    // Thoofd::SettingsClosed with what each control then holds, by the same index.
    virtual void ShowSettings(const SetsControls& controls) = 0;
    // Shows "New high score!" with `score` in its label and `name` in its edit box; on
    // closing: Thoofd::NameEntered.
    virtual void AskName(int32_t score, const std::string& name) = 0;
    // Shows "View High Scores" with these rows; `selected` is the row to select and scroll
    // into view, -1 for none. On closing: Thoofd::HighScoresClosed.
    virtual void ShowHighScores(const HighScoreRows& rows, int32_t selected) = 0;
    // Runs or stops the 10 ms timer.
    virtual void SetTimer(bool running) = 0;
    // Closes the main window, which ends the program.
    virtual void CloseWindow() = 0;
};

} // namespace kalvera
