// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"

#include <cstddef>
#include <string>

namespace kalvera {

// A flat store of text values by name, such as a browser's localStorage for one site. Values
// may be of any length; only those short enough to be an entry are ever read out of it.
class KeyValue {
public:
    enum class Found { Missing, Value, TooLong };

    virtual ~KeyValue() = default;
    // The value of `key` when it is at most `limit` bytes long; Missing when there is none or
    // the storage cannot be read, TooLong (and `value` untouched) when it is longer.
    virtual Found Get(const std::string& key, std::string& value, std::size_t limit) = 0;
    // Stores `value` under `key`; false when the storage is full or unavailable.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    // Stores the value of `from` under `to`, whatever its length, without reading it out.
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
    // What stands at `aside` for a copy of the value of `key`: nothing, that value, another one.
    virtual AsideSlot Look(const std::string& aside, const std::string& key) = 0;
    // Removes `key` and its value; false when the storage is unavailable.
    virtual bool Remove(const std::string& key) = 0;
};

// The longest text an entry's 276 bytes take in base64: a longer value can be no entry.
inline constexpr std::size_t EntryTextSize = (HighScoreEntrySize + 2) / 3 * 4;

// The names of the table's values in a key-value store: this prefix, then "hs0" .. "hs9".
inline constexpr const char* HighScorePrefix = "Ulmstead/Kalvera/HighScore/";

// Where values a load did not take are kept before a save overwrites them.
inline constexpr const char* HighScoreAsidePrefix = "Ulmstead/Kalvera/HighScore.damaged/";

// The high-score store over a key-value store: each entry's 276 bytes in base64 under its
// name. A value that is not base64 reads as text, so the load stops at it as at text in the
// registry; one longer than any entry's text stops it without being read. A save keeps the
// values the load did not take aside first; where the storage is too full for that copy, the
// new table wins: those values are given up, which also makes room for it. Values are written
// one at a time, and a write that fails leaves those before it. The store takes no lock of its
// own: the page runs each save under a lock of the site (LocalStorage.h).
class KeyValueStore final : public HighScoreStore {
public:
    explicit KeyValueStore(KeyValue& values) : values(values) {}

    std::optional<StoredValues> Read() override;
    bool Update(const Change& change) override;

private:
    KeyValue& values;
};

} // namespace kalvera
