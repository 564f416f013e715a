// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Entries.h"
#include "FakeStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvera {
namespace {

// Gives hs0 up to hs(count-1) in index order; for example, a count of 3 gives hs0, hs1, hs2, to
// compare with the store's log of writes.
std::vector<std::string> ValueNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        names.push_back("hs" + std::to_string(i));
    }
    return names;
}

TEST(SaveHighScores, WritesTheTenEntriesInOrderAndReadsBack) {
    const HighScoreTable table = test::MakeTable("saved", 3000);
    test::FakeStore store;
    // The key does not exist yet, so this checks that a save into an empty store still writes all
    // ten values.
    store.KeyExists = false;
    SaveHighScores(table, store);

    // Writes records the order of the attempts, so this checks both that all ten values are
    // written and that they go in index order.
    EXPECT_EQ(store.Writes, ValueNames(HighScoreCount));
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const auto& value = store.Values.at("hs" + std::to_string(i));
        const HighScoreBytes bytes = EntryToBytes(table.Entries[i]);
        EXPECT_EQ(value.bytes, std::vector<uint8_t>(bytes.begin(), bytes.end())) << i;
    }

    HighScoreTable loaded;
    // This reads back through the same store, so a change to the byte layout on either side shows
    // up as a mismatch.
    LoadHighScores(loaded, store);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        EXPECT_TRUE(test::SameBytes(loaded.Entries[i], table.Entries[i])) << i;
    }
}

TEST(SaveHighScores, StopsAtTheFirstFailingWrite) {
    // These cover a failure at the first, a middle and the last value.
    for (const std::size_t failing : {0u, 4u, 9u}) {
        SCOPED_TRACE(failing);
        HighScoreTable table = test::MakeTable("saved", 3000);
        const HighScoreEntry best = test::MakeEntry("new", 0, 9000);
        InsertHighScore(table, best);
        test::FakeStore store;
        store.FailingWrite = "hs" + std::to_string(failing);
        SaveHighScores(table, store);

        // Writes includes the attempt that failed: with failing 4 it holds hs0 to hs4, while only
        // four values land in Values.
        EXPECT_EQ(store.Writes, ValueNames(failing + 1));
        EXPECT_EQ(store.Values.size(), failing);
        // The table in memory still keeps the new best entry on top after the save fails.
        EXPECT_TRUE(test::SameBytes(table.Entries[0], best));
    }
}

TEST(SaveHighScores, UnwritableStoreWritesNothing) {
    test::FakeStore store;
    store.Unwritable = true;
    SaveHighScores(test::MakeTable("saved", 3000), store);
    // An unwritable store gets no write attempt at all, not even one for hs0.
    EXPECT_TRUE(store.Writes.empty());
}

} // namespace
} // namespace kalvera
