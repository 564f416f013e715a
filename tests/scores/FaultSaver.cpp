// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FaultSaver.h"

#ifdef _WIN32
#include "scores/RegistryStore.h"
#else
#include "scores/SqliteStore.h"

#include <chrono>
#include <thread>
#endif

int main(int argc, char** argv) {
    using namespace kalvera;
    if (argc != 3)
        return 2;
#ifdef _WIN32
    RegistryStore store(argv[1]);
#else
    SqliteStore store(argv[1]);
#endif
    for (int round = 0; round < test::SaverRounds; ++round) {
        SaveHighScores(test::SaverTable(argv[2], round), store);
#ifndef _WIN32
        if (!store.Saved())
            return 1;
        // A pause between saves, as between two games: a save holds the database's lock for a
        // few fsyncs, and without one the other saver could starve past its bounded wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
#endif
    }
    return 0;
}
