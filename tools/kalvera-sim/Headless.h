// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/NoStore.h"
#include "core/Thoofd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvera {

// The keys of the window's key table by the names scripts use; "other" is any key without an
// action.
struct KeyName {
    std::string_view Name;
    int32_t Code;
};
extern const std::array<KeyName, 12> KeyNames;

// The main window without a screen, always the active one: the core behind a front end that
// keeps the status line, notes every score offered for a name, and closes each dialog as soon
// as it opens. The name dialog is answered with `Name`, or cancelled while there is none.
class Headless final : private Frontend {
public:
    explicit Headless(RandomSource& random);

    Thoofd& Core() { return core; }
    const GameState& State() const { return core.State(); }
    // Sets SettingTable[setting] through the settings dialog, as a player would: opened, the
    // control set to `value` brought into range, closed.
    void Set(std::size_t setting, int32_t value);
    // One timer event a period after the last, so that it runs exactly one tick.
    void Tick() {
        now += TickPeriod;
        core.Timer1Timer(now, true);
    }

    std::string Status;
    std::vector<int32_t> Offers;
    std::optional<std::string> Name;
    // Called with every view the core paints.
    std::function<void(const ViewCells&)> Painted;

private:
    void PaintView(const ViewCells& view) override;
    void UpdateStatus(const std::string& text) override { Status = text; }
    void OpenMenu(MenuPlace) override {}
    void ShowSettings(const SetsControls& controls) override;
    void AskName(int32_t score, const std::string& name) override;
    void ShowHighScores(const HighScoreRows&, int32_t) override { core.HighScoresClosed(); }
    void SetTimer(bool) override {}
    void CloseWindow() override {}

    NoStore store;
    Thoofd core;
    int64_t now = 0;                                     // the timer's clock, stepped by Tick
    std::optional<std::pair<std::size_t, int32_t>> edit; // what Set does in the dialog
};

} // namespace kalvera
