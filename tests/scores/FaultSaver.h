// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Entries.h"

#include <string>

// The fault matrix's second process: `fault-saver PLACE TAG` saves SaverRounds different tables,
// SaverTable(TAG, 0) first, to the store at PLACE (the data folder, or a key of the current user's
// registry), while another copy does the same with another tag. It exits 0 when every save went
// through. `fault-saver PLACE record P PROCESSES SAVES` is instead copy P of the game among
// PROCESSES ending SAVES games each (GameRecorder.h); it exits 0 when no save gave up.
namespace kalvera::test {

inline constexpr const char* SaverProgram = "fault-saver";
inline constexpr int SaverRounds = 100;

inline HighScoreTable SaverTable(const std::string& tag, int round) {
    return MakeTable(tag + std::to_string(round), 5000 + round);
}

} // namespace kalvera::test
