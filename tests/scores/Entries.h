// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/HighScoreTable.h"

#include <cstdint>
#include <string>

namespace kalvera::test {

// An entry whose every field, name included, tells `tag` and `index` apart from any other.
inline HighScoreEntry MakeEntry(const std::string& tag, int32_t index, int32_t score) {
    HighScoreEntry entry;
    SetEntryName(entry, tag + " " + std::to_string(index));
    entry.score = score;
    entry.width = 11 + index;
    entry.level = index;
    entry.lines = 10 * index + tag.size();
    entry.pieces = 100 * index + tag.size();
    return entry;
}

// Ten entries tagged `tag`, scores falling from `best` in steps of 100.
inline HighScoreTable MakeTable(const std::string& tag, int32_t best) {
    HighScoreTable table;
    for (int32_t i = 0; i < static_cast<int32_t>(HighScoreCount); ++i) {
        table.Entries[i] = MakeEntry(tag, i, best - 100 * i);
    }
    return table;
}

inline bool SameBytes(const HighScoreEntry& a, const HighScoreEntry& b) {
    return EntryToBytes(a) == EntryToBytes(b);
}

} // namespace kalvera::test
