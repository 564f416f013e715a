// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FaultSaver.h"
#include "GameRecorder.h"

#ifdef _WIN32
#include "scores/RegistryStore.h"
#else
#include "scores/SqliteStore.h"
#endif

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

// Runs one saver process of the fault tests against the platform's store at argv[1], choosing a
// mode from the argument count and argv[2]. "record" plays games through PlayGames, "loop" records
// ever higher entries until killed while publishing progress in shared memory, and otherwise it
// saves SaverRounds tables for the tag argv[2].
int main(int argc, char** argv) {
    using namespace kalvera;
#ifdef _WIN32
    RegistryStore store(argc > 1 ? argv[1] : "");
#else
    SqliteStore store(argc > 1 ? argv[1] : "");
#endif
    if (argc == 6 && std::string(argv[2]) == "record") {
        const test::Crowd crowd{"", std::atoi(argv[4]), std::atoi(argv[5])};
        const std::string report = test::PlayGames(store, crowd, std::atoi(argv[3]));
        // PlayGames reports "failed recorded longest", so "0 12 30" exits 0 and "2 12 30" exits 1.
        return report.rfind("0 ", 0) == 0 ? 0 : 1;
    }
#ifdef _WIN32
    if (argc == 5 && std::string(argv[2]) == "loop") {
        const HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, argv[4]);
        auto* state = mapping == nullptr ? nullptr
                                         : static_cast<test::KillLoopState*>(MapViewOfFile(
                                               mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        if (state == nullptr)
            return 2;
        HighScoreTable table;
        for (int32_t n = std::atoi(argv[3]) + 1;; ++n) {
            // The flag is raised before the save starts and lowered only after it returns, so a
            // killer seeing 1 may be cutting a save short.
            state->saving = 1;
            RecordHighScore(table, test::KillLoopEntry(n), store);
            state->saving = 0;
            ++state->saves;
        }
    }
#endif
    if (argc != 3)
        return 2;
    for (int round = 0; round < test::SaverRounds; ++round) {
        SaveHighScores(test::SaverTable(argv[2], round), store);
#ifndef _WIN32
        // A failed save ends the process with 1 at once.
        if (!store.Saved())
            return 1;
#endif
        // A pause between saves, as between two games: a save holds the store's lock for a few
        // fsyncs, and without one the other saver could starve past its bounded wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return 0;
}
