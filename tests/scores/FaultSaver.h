// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Entries.h"

#include <atomic>
#include <cstdint>
#include <string>

// The fault matrix's second process: `fault-saver PLACE TAG` saves SaverRounds different tables,
// SaverTable(TAG, 0) first, to the store at PLACE (the data folder, or a key of the current user's
// registry), while another copy does the same with another tag. It exits 0 when every save went
// through. `fault-saver PLACE record P PROCESSES SAVES` is instead copy P of the game among
// PROCESSES ending SAVES games each (GameRecorder.h); it exits 0 when no save gave up.
// `fault-saver PLACE loop BASE SHARED` records entries BASE+1, BASE+2, ... (KillLoopEntry) back
// to back until it is killed, telling the process that kills it through the named shared
// memory SHARED (KillLoopState) whether it is inside a save and how many saves went through.
namespace kalvera::test {

inline constexpr const char* SaverProgram = "fault-saver";
inline constexpr int SaverRounds = 100;

inline HighScoreTable SaverTable(const std::string& tag, int round) {
    return MakeTable(tag + std::to_string(round), 5000 + round);
}

// The entry of the kill loop numbered `n`: its score is its number, so each new one goes first.
inline HighScoreEntry KillLoopEntry(int32_t n) {
    return MakeEntry("e", n, n);
}

struct KillLoopState {
    std::atomic<int32_t> saving; // 1 from just before a save is begun until it has returned
    std::atomic<int32_t> saves;  // the saves that have returned
};

} // namespace kalvera::test
