// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Entries.h"

#include "scores/HighScoreStore.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <random>
#include <string>
#include <thread>

// One copy of the game among several ending games at once, for the concurrency tests: on Linux
// in forked children, on Windows in copies of fault-saver.
namespace kalvera::test {

struct Crowd {
    const char* name;
    int processes;
    int saves; // by each
};

inline void PrintTo(const Crowd& crowd, std::ostream* out) {
    *out << crowd.name;
}

// Game `k` of process `p`: every score distinct, the processes' scores interleaved.
inline HighScoreEntry GameEntry(const Crowd& crowd, int p, int k) {
    return MakeEntry("p" + std::to_string(p), k, 1000 + k * crowd.processes + p);
}

// The real store, counting the saves that had entries to write and did not write them.
class WatchedStore final : public HighScoreStore {
public:
    explicit WatchedStore(HighScoreStore& store) : store(store) {}
    std::optional<StoredValues> Read() override { return store.Read(); }
    bool Update(const Change& change) override {
        bool wanted = false;
        const bool written = store.Update([&](const std::optional<StoredValues>& values) {
            auto entries = change(values);
            wanted = entries.has_value();
            return entries;
        });
        failed += wanted && !written ? 1 : 0;
        recorded += wanted ? 1 : 0;
        return written;
    }
    int failed = 0;
    int recorded = 0;

private:
    HighScoreStore& store;
};

// Ends the games of process `p` up to 40 ms apart and records each that qualifies, as
// the game does: the table read again at the end of a game, the entry recorded into the table
// as stored. Reports the saves that failed, the entries recorded and the longest end of a game
// in milliseconds.
inline std::string PlayGames(HighScoreStore& real, const Crowd& crowd, int p) {
    std::mt19937 random(static_cast<unsigned>(p) * 7919u);
    WatchedStore store(real);
    HighScoreTable table;
    LoadHighScores(table, store);
    long longest = 0;
    for (int k = 0; k < crowd.saves; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
        const HighScoreEntry entry = GameEntry(crowd, p, k);
        const auto start = std::chrono::steady_clock::now();
        LoadHighScores(table, store);
        if (Qualifies(table, entry.score)) {
            RecordHighScore(table, entry, store);
        }
        longest = std::max<long>(longest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    }
    return std::to_string(store.failed) + " " + std::to_string(store.recorded) + " " +
           std::to_string(longest);
}

} // namespace kalvera::test
