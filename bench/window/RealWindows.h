// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/GameDialogs.h"
#include "ui/GamePads.h"
#include "ui/HoofdWindow.h"

#include <functional>
#include <memory>

namespace kalvera::bench {

// What the main routine does before it makes the application object.
void PrepareApplication();

// The game's windows, made as the main routine makes them: the main window, then its dialogs,
// which are made once its first frame is out. `mark` is called after each step with the
// step's name, for timing them.
struct RealWindows {
    explicit RealWindows(const std::function<void(const char*)>& mark = {});

    // Declared in the order of making, so they go in the reverse, as locals of main would.
    std::unique_ptr<HoofdWindow> hoofd;
    std::unique_ptr<GameDialogs> dialogs;
    std::unique_ptr<GamePads> pads;
};

// Keeps the benchmarks' high-score file away from the user's own table: a fresh, empty data
// folder for this process.
class ScratchScores {
public:
    ScratchScores();
    ~ScratchScores();

private:
    struct Folder;
    std::unique_ptr<Folder> folder;
};

} // namespace kalvera::bench
