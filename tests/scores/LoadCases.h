// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Entries.h"

#include "scores/HighScoreStore.h"
#include "scores/HighScoreTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kalvera::test {

// A value that is not a plain 276-byte binary one: its bytes are the start of the stored
// entry's, padded with 0xAB past 276.
struct OddValue {
    std::size_t index;
    ValueType type;
    uint32_t size;
};

// A newer table a save left beside the key, the registry's alone: whole (its ten values, then
// the mark), cut short before the mark (hs0 .. hs4), or marked with a value missing (no hs7).
enum class Pending { None, Whole, CutShort, MarkedShort };

// A store to load from: the key, the ten values of `StoredTable` as binary ones, less those
// missing, with one odd value in place of a binary one.
struct LoadCase {
    const char* name;
    bool keyExists;
    std::vector<std::size_t> missing;
    std::optional<OddValue> odd;
    // Per entry after loading: S the stored entry, O the old one kept, P the odd value's bytes
    // over the start of the old one, N the pending table's entry.
    const char* expected;
    Pending pending = Pending::None;
};

inline void PrintTo(const LoadCase& loadCase, std::ostream* out) {
    *out << loadCase.name;
}

inline const HighScoreTable OldTable = MakeTable("old", 1000);
inline const HighScoreTable StoredTable = MakeTable("stored", 5000);
inline const HighScoreTable PendingTable = MakeTable("pending", 9000);

inline std::vector<uint8_t> ValueBytes(std::size_t index, uint32_t size) {
    const HighScoreBytes whole = EntryToBytes(StoredTable.Entries[index]);
    std::vector<uint8_t> bytes(size, 0xAB);
    std::copy_n(whole.begin(), std::min<std::size_t>(size, whole.size()), bytes.begin());
    return bytes;
}

// Loads into a copy of `OldTable` and checks every entry against the case's expectation.
inline void ExpectLoaded(const LoadCase& loadCase, HighScoreStore& store) {
    HighScoreTable table = OldTable;
    LoadHighScores(table, store);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        HighScoreEntry expected = OldTable.Entries[i];
        if (loadCase.expected[i] == 'S') {
            expected = StoredTable.Entries[i];
        } else if (loadCase.expected[i] == 'N') {
            expected = PendingTable.Entries[i];
        } else if (loadCase.expected[i] == 'P') {
            const std::vector<uint8_t> bytes = ValueBytes(i, loadCase.odd->size);
            CopyBytesOver(expected, bytes.data(), bytes.size());
        }
        EXPECT_TRUE(SameBytes(table.Entries[i], expected))
            << "entry " << i << " should be " << loadCase.expected[i] << ", name "
            << EntryName(table.Entries[i]);
    }
}

// Writes the load case's values into a real store's place: all ten as whole binary values, less
// the missing ones, with the odd value in place of a binary one.
template <class Place> void ArrangeLoadCase(const LoadCase& loadCase, Place& place) {
    if (!loadCase.keyExists) {
        return;
    }
    place.CreateKey();
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        place.SetValue(i, ValueType::Binary, ValueBytes(i, HighScoreEntrySize));
    }
    for (const std::size_t i : loadCase.missing) {
        place.RemoveValue(i);
    }
    if (loadCase.odd) {
        place.SetValue(loadCase.odd->index, loadCase.odd->type,
                       ValueBytes(loadCase.odd->index, loadCase.odd->size));
    }
}

inline const std::vector<LoadCase> LoadCases = {
    {"KeyMissing", false, {}, std::nullopt, "OOOOOOOOOO"},
    {"AllValues", true, {}, std::nullopt, "SSSSSSSSSS"},
    {"ValuesMissing", true, {0, 4, 9}, std::nullopt, "OSSSOSSSSO"},
    {"TextStops", true, {}, OddValue{3, ValueType::String, 8}, "SSSOOOOOOO"},
    {"ExpandTextStops", true, {}, OddValue{3, ValueType::ExpandString, 8}, "SSSOOOOOOO"},
    {"NumberStops", true, {}, OddValue{3, ValueType::Dword, 4}, "SSSOOOOOOO"},
    {"TextFirstStopsAll", true, {}, OddValue{0, ValueType::String, 8}, "OOOOOOOOOO"},
    {"TooLongStops", true, {}, OddValue{3, ValueType::Binary, 277}, "SSSOOOOOOO"},
    {"LastTooLongStops", true, {}, OddValue{9, ValueType::Binary, 277}, "SSSSSSSSSO"},
    {"ShortCopiedOverStart", true, {}, OddValue{3, ValueType::Binary, 10}, "SSSPSSSSSS"},
    {"EmptyCopiesNothing", true, {}, OddValue{3, ValueType::Binary, 0}, "SSSPSSSSSS"},
    {"OtherTypeReadAsBinary", true, {}, OddValue{3, ValueType::Other, 276}, "SSSSSSSSSS"},
    {"OtherTypeShort", true, {}, OddValue{5, ValueType::Other, 20}, "SSSSSPSSSS"},
    {"PendingWholeWins", true, {}, std::nullopt, "NNNNNNNNNN", Pending::Whole},
    {"PendingWholeWithoutKey", false, {}, std::nullopt, "NNNNNNNNNN", Pending::Whole},
    {"PendingWholeOverText",
     true,
     {},
     OddValue{3, ValueType::String, 8},
     "NNNNNNNNNN",
     Pending::Whole},
    {"PendingCutShortIgnored", true, {}, std::nullopt, "SSSSSSSSSS", Pending::CutShort},
    {"PendingMarkedShortIgnored", true, {}, std::nullopt, "SSSSSSSSSS", Pending::MarkedShort},
};

// The cases every store shares.
inline std::vector<LoadCase> SharedLoadCases() {
    std::vector<LoadCase> cases;
    std::copy_if(LoadCases.begin(), LoadCases.end(), std::back_inserter(cases),
                 [](const LoadCase& c) { return c.pending == Pending::None; });
    return cases;
}

} // namespace kalvera::test
