// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kalvera {

class HighScoreStore;

inline constexpr std::size_t HighScoreEntrySize = 276;
inline constexpr std::size_t HighScoreNameSize = 256;
inline constexpr std::size_t HighScoreCount = 10;

// One finished game, as stored: 276 bytes, the name then five little-endian int32.
struct HighScoreEntry {
    std::array<uint8_t, HighScoreNameSize> name{}; // 8-bit text, ends at the first zero byte
    int32_t score = 0;
    int32_t width = 0;
    int32_t level = 0;
    int32_t lines = 0;
    int32_t pieces = 0;

    friend bool operator==(const HighScoreEntry&, const HighScoreEntry&) = default;
};

using HighScoreBytes = std::array<uint8_t, HighScoreEntrySize>;
HighScoreBytes EntryToBytes(const HighScoreEntry& entry);
// Copies `size` bytes (at most 276) over the start of `entry`, leaving the rest as it was.
void CopyBytesOver(HighScoreEntry& entry, const uint8_t* bytes, std::size_t size);

// The name's bytes before the first zero byte (all 256 when there is none).
std::string EntryName(const HighScoreEntry& entry);
// Stores the 8-bit text `name`, cut to at most 255 bytes without splitting a UTF-8 sequence,
// followed by zero bytes.
void SetEntryName(HighScoreEntry& entry, const std::string& name);

// The ten best games, index 0 the best.
struct HighScoreTable {
    std::array<HighScoreEntry, HighScoreCount> Entries{};

    friend bool operator==(const HighScoreTable&, const HighScoreTable&) = default;
};

bool Qualifies(const HighScoreTable& table, int32_t score);
// Places a qualifying entry below every entry with a greater or equal score; returns its
// index, or -1 when it does not qualify.
int32_t InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry);
// Reads the stored values and applies the load rules over the table; a store that cannot be read
// leaves it as it was.
void LoadHighScores(HighScoreTable& table, HighScoreStore& store);
// Writes the ten entries of `table` as they are.
void SaveHighScores(const HighScoreTable& table, HighScoreStore& store);
// Records a finished game under the store's lock: the stored table is read over the one in
// memory, the entry placed in it and the ten written, so that another copy of the game saving
// at the same time loses nothing. The table in memory becomes the table written, also when the
// store cannot be read or written. Returns the entry's place, or -1 when it no longer
// qualifies, in which case nothing is written.
int32_t RecordHighScore(HighScoreTable& table, const HighScoreEntry& entry, HighScoreStore& store);

} // namespace kalvera
