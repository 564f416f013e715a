// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadCases.h"

#include "scores/Base64.h"
#include "scores/KeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kalvera {
namespace {

struct Base64Case {
    std::string bytes;
    std::string text;
};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<Base64Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00\x7f", 4), "//4Afw=="},
    };
    for (const Base64Case& c : cases) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
        EXPECT_EQ(Base64Encode(bytes, c.bytes.size()), c.text);
        const auto decoded = Base64Decode(c.text);
        ASSERT_TRUE(decoded) << c.text;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.bytes);
    }
}

TEST(Base64, RejectsWhatItDoesNotWrite) {
    for (const char* text : {"Zg=", "Zg", "Z===", "====", "Zg=a", "Zm=v", "Zm9v!A==", "Zm 9v",
                             "Zh==", "Zm9=", "Zm8\n", "Zm9v-_=="}) {
        EXPECT_FALSE(Base64Decode(text)) << text;
    }
}

// localStorage in memory: values by name, reads that fail when the storage is unavailable,
// writes that fail from a given key on, or past a quota of characters as the browser's does.
class MemoryValues : public KeyValue {
public:
    std::map<std::string, std::string> Values;
    bool Unavailable = false;
    std::string FullFrom;         // the first key whose write fails
    std::size_t Quota = SIZE_MAX; // the most characters of keys and values held
    std::size_t LongestRead = 0;  // the longest value read out

    Found Get(const std::string& key, std::string& value, std::size_t limit) override {
        const auto found = Values.find(key);
        if (Unavailable || found == Values.end())
            return Found::Missing;
        if (found->second.size() > limit)
            return Found::TooLong;
        value = found->second;
        LongestRead = std::max(LongestRead, value.size());
        return Found::Value;
    }
    bool Set(const std::string& key, const std::string& value) override {
        if (Unavailable || (!FullFrom.empty() && key >= FullFrom))
            return false;
        std::size_t held = key.size() + value.size();
        for (const auto& [k, v] : Values)
            held += k == key ? 0 : k.size() + v.size();
        if (held > Quota)
            return false;
        Values[key] = value;
        return true;
    }
    bool Copy(const std::string& from, const std::string& to) override {
        const auto found = Values.find(from);
        return !Unavailable && found != Values.end() && Set(to, std::string(found->second));
    }
    AsideSlot Look(const std::string& aside, const std::string& key) override {
        if (Unavailable)
            return AsideSlot::Failed;
        const auto there = Values.find(aside);
        if (there == Values.end())
            return AsideSlot::Free;
        const auto value = Values.find(key);
        return value != Values.end() && value->second == there->second ? AsideSlot::Same
                                                                       : AsideSlot::Taken;
    }
    bool Remove(const std::string& key) override {
        if (Unavailable)
            return false;
        Values.erase(key);
        return true;
    }
};

std::string Key(std::size_t index) {
    return "Ulmstead/Kalvera/HighScore/hs" + std::to_string(index);
}

// The cases the registry shares with a key-value store: there is no key of its own, and a
// value is either base64 or text.
class LoadFromKeyValues : public testing::TestWithParam<test::LoadCase> {};

TEST_P(LoadFromKeyValues, KeepsWhatTheRulesKeep) {
    const test::LoadCase& loadCase = GetParam();
    MemoryValues memory;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const std::vector<uint8_t> bytes = test::ValueBytes(i, HighScoreEntrySize);
        memory.Values[Key(i)] = Base64Encode(bytes.data(), bytes.size());
    }
    for (const std::size_t i : loadCase.missing) {
        memory.Values.erase(Key(i));
    }
    if (const auto& odd = loadCase.odd) {
        const std::vector<uint8_t> bytes = test::ValueBytes(odd->index, odd->size);
        // Text that is not base64: a name typed into the storage by hand, say.
        memory.Values[Key(odd->index)] = odd->type == ValueType::String
                                             ? std::string("Ann's best")
                                             : Base64Encode(bytes.data(), bytes.size());
    }
    KeyValueStore store(memory);
    test::ExpectLoaded(loadCase, store);
}

std::vector<test::LoadCase> KeyValueCases() {
    std::vector<test::LoadCase> cases;
    for (const test::LoadCase& c : test::SharedLoadCases()) {
        if (c.keyExists &&
            (!c.odd || c.odd->type == ValueType::String || c.odd->type == ValueType::Binary)) {
            cases.push_back(c);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(KeyValueStore, LoadFromKeyValues, testing::ValuesIn(KeyValueCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStore, UnavailableStorageLoadsNothingAndSavesNothing) {
    MemoryValues memory;
    memory.Unavailable = true;
    KeyValueStore store(memory);
    const test::LoadCase nothing{"Unavailable", true, {}, std::nullopt, "OOOOOOOOOO"};
    test::ExpectLoaded(nothing, store);
    SaveHighScores(test::StoredTable, store);
    EXPECT_TRUE(memory.Values.empty());
}

TEST(KeyValueStore, SavesEachEntryAsBase64OfItsBytes) {
    MemoryValues memory;
    KeyValueStore store(memory);
    SaveHighScores(test::StoredTable, store);
    ASSERT_EQ(memory.Values.size(), HighScoreCount);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const auto bytes = Base64Decode(memory.Values[Key(i)]);
        ASSERT_TRUE(bytes) << i;
        const HighScoreBytes expected = EntryToBytes(test::StoredTable.Entries[i]);
        EXPECT_EQ(*bytes, std::vector<uint8_t>(expected.begin(), expected.end())) << i;
    }
}

TEST(KeyValueStore, FullStorageStopsTheSaveQuietly) {
    MemoryValues memory;
    memory.FullFrom = Key(3);
    KeyValueStore store(memory);
    HighScoreTable table = test::StoredTable;
    SaveHighScores(table, store);
    EXPECT_EQ(table, test::StoredTable);
    EXPECT_EQ(memory.Values.size(), 3u);
    HighScoreTable loaded;
    LoadHighScores(loaded, store);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        EXPECT_EQ(loaded.Entries[i], i < 3 ? test::StoredTable.Entries[i] : HighScoreEntry{});
    }
}

const std::string AsideKey = "Ulmstead/Kalvera/HighScore.damaged/hs";

// Values no entry could be, under the first name and a later one: the load stops at them
// without reading them out, and a save keeps them aside in the storage, or where the storage
// has no room for that copy stores the new table in their place.
struct ForeignCase {
    const char* name;
    std::size_t index;
    std::size_t length;
    bool room; // for a copy of the value beside it
};

class ForeignValue : public testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignValue, StopsTheLoadAndGivesWayToANewScoreOnlyWhenFull) {
    const ForeignCase& c = GetParam();
    MemoryValues memory;
    KeyValueStore store(memory);
    SaveHighScores(test::StoredTable, store);
    // Base64's own letters: only its length keeps it from being read as an entry.
    const std::string foreign(c.length, 'A');
    memory.Values[Key(c.index)] = foreign;
    memory.Quota = 2 * c.length + (c.room ? 10 * 1000 : 0);

    HighScoreTable table = test::OldTable;
    LoadHighScores(table, store);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        EXPECT_EQ(table.Entries[i], (i < c.index ? test::StoredTable : test::OldTable).Entries[i])
            << i;
    }
    EXPECT_LE(memory.LongestRead, EntryTextSize) << "no more than an entry read out";

    HighScoreEntry entry = test::StoredTable.Entries[0];
    entry.score += 1;
    table = test::StoredTable;
    EXPECT_EQ(RecordHighScore(table, entry, store), 0);
    const auto aside = memory.Values.find(AsideKey + std::to_string(c.index));
    if (c.room) {
        ASSERT_NE(aside, memory.Values.end());
        EXPECT_EQ(aside->second, foreign);
    } else {
        EXPECT_EQ(aside, memory.Values.end());
    }
    HighScoreTable loaded;
    LoadHighScores(loaded, store);
    EXPECT_EQ(loaded, table) << "the new score stored";
}

INSTANTIATE_TEST_SUITE_P(KeyValueStore, ForeignValue,
                         testing::Values(ForeignCase{"FirstLongByOne", 0, EntryTextSize + 1, true},
                                         ForeignCase{"FirstHuge", 0, 1'000'000, true},
                                         ForeignCase{"LaterHuge", 5, 1'000'000, true},
                                         ForeignCase{"FirstHugeFull", 0, 1'000'000, false},
                                         ForeignCase{"LaterHugeFull", 5, 1'000'000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvera
