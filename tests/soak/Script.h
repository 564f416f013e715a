// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalvera::soak {

// The commands of the game in progress as a script for kalvera-sim, with the values each one
// drew from the source of chance queued before it, so that a failing game replays in the driver.
class Script {
public:
    // Starts again with a new game, from the settings then in force.
    void Restart(const std::vector<std::string>& settingLines);
    // One command and the values it drew.
    void Add(const std::string& line, const std::vector<int32_t>& draws);
    std::string Text() const;

private:
    std::vector<std::string> lines;
    int64_t ticks = 0; // ticks not yet written, run together into one line
    void FlushTicks();
};

} // namespace kalvera::soak
