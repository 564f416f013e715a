// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreTable.h"

#include "HighScoreStore.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kalvera {
namespace {

// Where the five numbers sit in the stored record, after the 256 bytes of the name.
constexpr std::size_t ScoreOffset = 256;
constexpr std::size_t WidthOffset = 260;
constexpr std::size_t LevelOffset = 264;
constexpr std::size_t LinesOffset = 268;
constexpr std::size_t PiecesOffset = 272;

// The longest name stored: one byte of the 256 stays for the terminating zero.
constexpr std::size_t MaxNameBytes = HighScoreNameSize - 1;

void PutInt32(HighScoreBytes& bytes, std::size_t offset, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

int32_t GetInt32(const HighScoreBytes& bytes, std::size_t offset) {
    uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return static_cast<int32_t>(bits);
}

HighScoreEntry EntryFromBytes(const HighScoreBytes& bytes) {
    HighScoreEntry entry;
    std::copy_n(bytes.begin(), HighScoreNameSize, entry.name.begin());
    entry.score = GetInt32(bytes, ScoreOffset);
    entry.width = GetInt32(bytes, WidthOffset);
    entry.level = GetInt32(bytes, LevelOffset);
    entry.lines = GetInt32(bytes, LinesOffset);
    entry.pieces = GetInt32(bytes, PiecesOffset);
    return entry;
}

bool IsContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence `lead` starts, or 0 when it cannot start one.
std::size_t SequenceLength(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Where to cut `name` so it keeps at most MaxNameBytes bytes. The cut moves back to the start of
// a UTF-8 sequence it would split; bytes that form no such sequence (an 8-bit code page, where
// every byte is a character) are cut at the limit.
std::size_t NameCut(const std::string& name) {
    if (name.size() <= MaxNameBytes) {
        return name.size();
    }
    const auto byteAt = [&name](std::size_t i) { return static_cast<uint8_t>(name[i]); };
    std::size_t start = MaxNameBytes;
    while (start > 0 && MaxNameBytes - start < 3 && IsContinuation(byteAt(start))) {
        --start;
    }
    const std::size_t length = SequenceLength(byteAt(start));
    if (start == MaxNameBytes || length == 0 || start + length <= MaxNameBytes ||
        start + length > name.size()) {
        return MaxNameBytes;
    }
    for (std::size_t i = start + 1; i < start + length; ++i) {
        if (!IsContinuation(byteAt(i))) {
            return MaxNameBytes;
        }
    }
    return start;
}

} // namespace

HighScoreBytes EntryToBytes(const HighScoreEntry& entry) {
    HighScoreBytes bytes{};
    std::copy(entry.name.begin(), entry.name.end(), bytes.begin());
    PutInt32(bytes, ScoreOffset, entry.score);
    PutInt32(bytes, WidthOffset, entry.width);
    PutInt32(bytes, LevelOffset, entry.level);
    PutInt32(bytes, LinesOffset, entry.lines);
    PutInt32(bytes, PiecesOffset, entry.pieces);
    return bytes;
}

void CopyBytesOver(HighScoreEntry& entry, const uint8_t* bytes, std::size_t size) {
    HighScoreBytes whole = EntryToBytes(entry);
    std::copy_n(bytes, std::min(size, HighScoreEntrySize), whole.begin());
    entry = EntryFromBytes(whole);
}

std::string EntryName(const HighScoreEntry& entry) {
    const auto end = std::find(entry.name.begin(), entry.name.end(), uint8_t{0});
    return std::string(entry.name.begin(), end);
}

void SetEntryName(HighScoreEntry& entry, const std::string& name) {
    entry.name.fill(0);
    std::copy_n(name.begin(), NameCut(name), entry.name.begin());
}

bool Qualifies(const HighScoreTable& table, int32_t score) {
    return score > table.Entries[HighScoreCount - 1].score;
}

int32_t InsertHighScore(HighScoreTable& table, const HighScoreEntry& entry) {
    std::size_t place = HighScoreCount;
    while (place > 0 && table.Entries[place - 1].score < entry.score) {
        --place;
    }
    if (place == HighScoreCount) {
        return -1; // does not qualify: nothing to drop for it
    }
    std::move_backward(table.Entries.begin() + place, table.Entries.end() - 1, table.Entries.end());
    table.Entries[place] = entry;
    return static_cast<int32_t>(place);
}

void LoadHighScores(HighScoreTable& table, HighScoreStore& store) {
    if (const auto values = store.Read()) {
        LoadValues(table, *values);
    }
}

namespace {

EntryValues EntriesOf(const HighScoreTable& table) {
    EntryValues entries;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        entries[i] = EntryToBytes(table.Entries[i]);
    }
    return entries;
}

} // namespace

void SaveHighScores(const HighScoreTable& table, HighScoreStore& store) {
    store.Update([&table](const std::optional<StoredValues>&) -> std::optional<EntryValues> {
        return EntriesOf(table);
    });
}

int32_t RecordHighScore(HighScoreTable& table, const HighScoreEntry& entry, HighScoreStore& store) {
    int32_t place = -1;
    store.Update([&](const std::optional<StoredValues>& values) -> std::optional<EntryValues> {
        if (values) {
            LoadValues(table, *values);
        }
        place = InsertHighScore(table, entry);
        if (place < 0) {
            return std::nullopt;
        }
        return EntriesOf(table);
    });
    return place;
}

} // namespace kalvera
