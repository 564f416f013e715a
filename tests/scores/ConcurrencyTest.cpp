// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies of the game saving at once into the one database, as separate processes: each ends a
// run of games with distinct scores and records every one that qualifies, the way the game does
// (the table read again at the end of the game, the entry recorded into the table as stored).
// Afterwards the database holds exactly the ten best of all their entries, each whole.
#include "ChildProcess.h"
#include "Entries.h"
#include "FilePlace.h"

#include "scores/SqliteStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

namespace kalvera {
namespace {

using namespace std::chrono_literals;

struct Crowd {
    const char* name;
    int processes;
    int saves; // by each
};

void PrintTo(const Crowd& crowd, std::ostream* out) {
    *out << crowd.name;
}

// Game `k` of process `p`: every score distinct, the processes' scores interleaved.
HighScoreEntry GameEntry(const Crowd& crowd, int p, int k) {
    return test::MakeEntry("p" + std::to_string(p), k, 1000 + k * crowd.processes + p);
}

// One copy of the game: ends its games a few milliseconds apart and records each that
// qualifies; reports how many saves failed, how many were recorded and the longest end of a
// game in milliseconds.
std::string PlayGames(const std::string& folder, const Crowd& crowd, int p) {
    std::mt19937 random(static_cast<unsigned>(p) * 7919u);
    SqliteStore store(folder);
    HighScoreTable table;
    LoadHighScores(table, store);
    int failed = 0;
    int recorded = 0;
    long longest = 0;
    for (int k = 0; k < crowd.saves; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 10));
        const HighScoreEntry entry = GameEntry(crowd, p, k);
        const auto start = std::chrono::steady_clock::now();
        LoadHighScores(table, store);
        // Another copy may store better scores between the two: then nothing is written.
        if (Qualifies(table, entry.score) && RecordHighScore(table, entry, store) >= 0) {
            ++recorded;
            failed += store.Saved() ? 0 : 1;
        }
        longest = std::max<long>(longest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    }
    return std::to_string(failed) + " " + std::to_string(recorded) + " " + std::to_string(longest);
}

class StoreConcurrency : public testing::TestWithParam<Crowd> {};

TEST_P(StoreConcurrency, TheTenBestOfAllEntriesAreStoredWhole) {
    const Crowd& crowd = GetParam();
    test::FilePlace place;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<test::Child>> games;
    for (int p = 0; p < crowd.processes; ++p) {
        games.push_back(std::make_unique<test::Child>(
            [&place, &crowd, p] { return PlayGames(place.Where(), crowd, p); }));
    }
    long longest = 0;
    int recorded = 0;
    for (const auto& game : games) {
        ASSERT_TRUE(game->Read(60s)) << "a game hung";
        ASSERT_TRUE(game->Finished()) << "a game crashed";
        int failed = -1;
        int saves = 0;
        long slowest = -1;
        std::sscanf(game->report.c_str(), "%d %d %ld", &failed, &saves, &slowest);
        EXPECT_EQ(failed, 0) << "saves that gave up";
        recorded += saves;
        longest = std::max(longest, slowest);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<HighScoreEntry> all;
    for (int p = 0; p < crowd.processes; ++p) {
        for (int k = 0; k < crowd.saves; ++k) {
            all.push_back(GameEntry(crowd, p, k));
        }
    }
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.score > b.score; });
    HighScoreTable stored;
    SqliteStore store(place.Where());
    LoadHighScores(stored, store);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        EXPECT_TRUE(test::SameBytes(stored.Entries[i], all[i]))
            << "entry " << i << ": " << EntryName(stored.Entries[i]) << " "
            << stored.Entries[i].score << ", not " << EntryName(all[i]) << " " << all[i].score;
    }
    std::cout << crowd.processes << " processes x " << crowd.saves << " games in " << seconds
              << " s, " << recorded << " entries recorded, the longest end of a game " << longest
              << " ms\n";
}

const Crowd Crowds[] = {
    {"TwoTimesFifty", 2, 50},
    {"EightTimesTen", 8, 10},
};

INSTANTIATE_TEST_SUITE_P(Database, StoreConcurrency, testing::ValuesIn(Crowds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvera
