// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies of the game saving at once into the platform's real store, as separate processes
// (forked on Linux, copies of fault-saver on Windows and under Wine): each ends a run of games
// with distinct scores and records every one that qualifies. Afterwards the store holds exactly
// the ten best of all their entries, each whole.
#include "Entries.h"
#include "GameRecorder.h"

#ifdef _WIN32
#include "RegistryPlace.h"
#include "Savers.h"
#else
#include "ChildProcess.h"
#include "FilePlace.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <vector>

namespace kalvera {
namespace {

using namespace std::chrono_literals;

#ifdef _WIN32
using Place = test::RegistryPlace;
#else
using Place = test::FilePlace;
#endif

// Each parameter is a crowd: a name, a number of processes and a number of games each one ends.
class StoreConcurrency : public testing::TestWithParam<test::Crowd> {
protected:
    Place place;
};

TEST_P(StoreConcurrency, TheTenBestOfAllEntriesAreStoredWhole) {
    const test::Crowd& crowd = GetParam();
    const auto start = std::chrono::steady_clock::now();
#ifdef _WIN32
    // On Windows each saver gets the store's place, "record", its index, the process count and the
    // game count.
    std::vector<std::vector<std::string>> arguments;
    for (int p = 0; p < crowd.processes; ++p) {
        arguments.push_back({place.Where(), "record", std::to_string(p),
                             std::to_string(crowd.processes), std::to_string(crowd.saves)});
    }
    EXPECT_TRUE(test::RunSavers(arguments)) << "a game hung, crashed or gave a save up";
    // The Windows savers report no figures, so the summary line adds nothing.
    const std::string figures;
#else
    std::vector<std::unique_ptr<test::Child>> games;
    for (int p = 0; p < crowd.processes; ++p) {
        // The store is opened inside the forked child, so each process saves through its own
        // handle.
        games.push_back(std::make_unique<test::Child>([&, p] {
            const auto store = place.Store();
            return test::PlayGames(*store, crowd, p);
        }));
    }
    long longest = 0;
    int recorded = 0;
    for (const auto& game : games) {
        // Read takes the whole report, waiting up to 60 s for the child to close the pipe;
        // Finished then demands exit status 0.
        ASSERT_TRUE(game->Read(60s)) << "a game hung";
        ASSERT_TRUE(game->Finished()) << "a game crashed";
        // failed starts at -1, so a report that cannot be parsed fails the check below.
        int failed = -1;
        int saves = 0;
        long slowest = -1;
        // A report is three numbers: saves that gave up, entries recorded, and the slowest end of
        // a game in ms.
        std::sscanf(game->report.c_str(), "%d %d %ld", &failed, &saves, &slowest);
        EXPECT_EQ(failed, 0) << "saves that gave up";
        recorded += saves;
        longest = std::max(longest, slowest);
    }
    const std::string figures = ", " + std::to_string(recorded) +
                                " entries recorded, the longest end of a game " +
                                std::to_string(longest) + " ms";
#endif
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Every entry any process could have made is rebuilt and sorted by score, best first. Scores
    // are distinct, so the first ten are exactly what the store must hold.
    std::vector<HighScoreEntry> all;
    for (int p = 0; p < crowd.processes; ++p) {
        for (int k = 0; k < crowd.saves; ++k) {
            all.push_back(test::GameEntry(crowd, p, k));
        }
    }
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.score > b.score; });
    HighScoreTable stored;
    // A new store handle loads what all the processes left behind.
    LoadHighScores(stored, *place.Store());
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        // Entries are compared byte for byte, so a torn or mixed entry fails even when its score
        // matches.
        EXPECT_TRUE(test::SameBytes(stored.Entries[i], all[i]))
            << "entry " << i << ": " << EntryName(stored.Entries[i]) << " "
            << stored.Entries[i].score << ", not " << EntryName(all[i]) << " " << all[i].score;
    }
    std::cout << crowd.processes << " processes x " << crowd.saves << " games in " << seconds
              << " s" << figures << "\n";
}

// Both crowds end 100 games in total, spread over either 2 or 8 processes.
const test::Crowd Crowds[] = {
    {"TwoTimesFifty", 2, 50},
    {"EightTimesTen", 8, 10},
};

// Each instance is named after its crowd, as in
// Store/StoreConcurrency.TheTenBestOfAllEntriesAreStoredWhole/TwoTimesFifty.
INSTANTIATE_TEST_SUITE_P(Store, StoreConcurrency, testing::ValuesIn(Crowds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvera
