// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Entries.h"

#include "scores/HighScoreTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace kalvera {
namespace {

// The stored record of "Ann" with score 0x01020304, width 12, level -1, lines 0x7FFFFFFF and
// 500 pieces: the name and its zero padding, then five little-endian int32.
HighScoreBytes GoldenBytes() {
    HighScoreBytes bytes{};
    bytes[0] = 'A';
    bytes[1] = 'n';
    bytes[2] = 'n';
    constexpr uint8_t numbers[20] = {
        0x04, 0x03, 0x02, 0x01, // score
        0x0C, 0x00, 0x00, 0x00, // width
        0xFF, 0xFF, 0xFF, 0xFF, // level
        0xFF, 0xFF, 0xFF, 0x7F, // lines
        0xF4, 0x01, 0x00, 0x00, // pieces
    };
    std::copy(std::begin(numbers), std::end(numbers), bytes.begin() + 256);
    return bytes;
}

HighScoreEntry GoldenEntry() {
    HighScoreEntry entry;
    SetEntryName(entry, "Ann");
    entry.score = 0x01020304;
    entry.width = 12;
    entry.level = -1;
    entry.lines = 0x7FFFFFFF;
    entry.pieces = 500;
    return entry;
}

TEST(HighScoreEntry, BytesFollowTheStoredLayout) {
    EXPECT_EQ(EntryToBytes(GoldenEntry()), GoldenBytes());

    HighScoreEntry read;
    const HighScoreBytes golden = GoldenBytes();
    CopyBytesOver(read, golden.data(), golden.size());
    EXPECT_TRUE(test::SameBytes(read, GoldenEntry()));
    EXPECT_EQ(read.level, -1);
    EXPECT_EQ(read.pieces, 500);
}

TEST(HighScoreEntry, ShortBytesReplaceOnlyTheStart) {
    HighScoreEntry entry = GoldenEntry();
    uint8_t bytes[258] = {'B', 'o', 0, 'x'};
    bytes[256] = 0x10;
    bytes[257] = 0x20;
    CopyBytesOver(entry, bytes, sizeof bytes);
    EXPECT_EQ(EntryName(entry), "Bo");
    EXPECT_EQ(entry.score, 0x01022010); // the two low bytes replaced, the two high ones kept
    EXPECT_EQ(entry.width, 12);
}

TEST(HighScoreEntry, NameEndsAtTheFirstZeroOrAfter256Bytes) {
    HighScoreEntry entry;
    const std::vector<uint8_t> full(HighScoreNameSize, 0xE9);
    CopyBytesOver(entry, full.data(), full.size());
    EXPECT_EQ(EntryName(entry), std::string(HighScoreNameSize, '\xE9'));

    const uint8_t hidden[] = {'A', 0, 'h', 'i', 'd'};
    CopyBytesOver(entry, hidden, sizeof hidden);
    EXPECT_EQ(EntryName(entry), "A");
}

struct NameCase {
    const char* label;
    std::string name;
    std::string stored;
};

const std::string a252(252, 'a');
const std::string a253(253, 'a');
const std::string a254(254, 'a');
const std::string a255(255, 'a');

const NameCase nameCases[] = {
    {"Short", "Ann", "Ann"},
    {"Empty", "", ""},
    {"Exactly255", a255, a255},
    {"Over255", a255 + "bcd", a255},
    {"TwoByteAcrossTheCut", a254 + "\xC3\xA9", a254},
    {"TwoByteEndingAtTheCut", a253 + "\xC3\xA9" + "z", a253 + "\xC3\xA9"},
    {"ThreeByteAcrossTheCut", a253 + "\xE2\x82\xAC", a253},
    {"FourByteAcrossTheCut", a252 + "\xF0\x9F\x98\x80", a252},
    {"CodePageBytesCutAtTheLimit", a254 + "\xE9\xE9", a254 + "\xE9"},
    {"StrayContinuationsCutAtTheLimit", std::string(300, '\x80'), std::string(255, '\x80')},
    {"TruncatedSequenceCutAtTheLimit", a254 + "\xE2\x82", a254 + "\xE2"},
};

TEST(HighScoreEntry, SetNameKeepsAtMost255BytesWithoutSplittingACharacter) {
    for (const NameCase& nameCase : nameCases) {
        SCOPED_TRACE(nameCase.label);
        HighScoreEntry entry;
        SetEntryName(entry, std::string(300, 'x')); // an older, longer name must not show through
        SetEntryName(entry, nameCase.name);
        EXPECT_EQ(EntryName(entry), nameCase.stored);
        for (std::size_t i = nameCase.stored.size(); i < HighScoreNameSize; ++i) {
            ASSERT_EQ(entry.name[i], 0) << "byte " << i;
        }
    }
}

TEST(HighScoreTable, Qualifies) {
    const HighScoreTable empty;
    const HighScoreTable full = test::MakeTable("old", 1000); // 1000 down to 100
    const struct {
        const HighScoreTable& table;
        int32_t score;
        bool qualifies;
    } cases[] = {
        {empty, 0, false}, {empty, 1, true},  {full, 100, false},
        {full, 99, false}, {full, 101, true}, {full, 5000, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Qualifies(c.table, c.score), c.qualifies) << c.score;
    }
}

// The table after inserting a "new" entry into the one of "old" entries 0..9 with scores
// 1000, 900, ..., 100: each letter the old entry's index, N the new entry.
TEST(HighScoreTable, InsertKeepsTheOrder) {
    const struct {
        int32_t score;
        const char* order;
    } cases[] = {
        {2000, "N012345678"}, // a new best moves all nine down and drops the old tenth
        {1000, "0N12345678"}, // an equal score goes below
        {250, "01234567N8"},  // between entries 7 and 8 becomes entry 8
        {200, "012345678N"},  // equal to entry 8: below it, the old tenth drops
        {101, "012345678N"},
        {100, "0123456789"}, // equal to the tenth does not qualify: nothing changes
    };
    const HighScoreTable old = test::MakeTable("old", 1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        HighScoreTable table = old;
        const HighScoreEntry entry = test::MakeEntry("new", 0, c.score);
        InsertHighScore(table, entry);
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            const char which = c.order[i];
            const HighScoreEntry& expected = which == 'N' ? entry : old.Entries[which - '0'];
            EXPECT_TRUE(test::SameBytes(table.Entries[i], expected)) << "place " << i;
        }
    }
}

} // namespace
} // namespace kalvera
