// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"

#include <string>

namespace kalvera {

// A flat store of text values by name, such as a browser's localStorage for one site.
class KeyValue {
public:
    virtual ~KeyValue() = default;
    // The value of `key`; false when it is missing or the storage cannot be read.
    virtual bool Get(const std::string& key, std::string& value) = 0;
    // Stores `value` under `key`; false when the storage is full or unavailable.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
};

// The names of the table's values in a key-value store: this prefix, then "hs0" .. "hs9".
inline constexpr const char* HighScorePrefix = "Ulmstead/Kalvera/HighScore/";

// Where values a load did not take are kept before a save overwrites them.
inline constexpr const char* HighScoreAsidePrefix = "Ulmstead/Kalvera/HighScore.damaged/";

// The high-score store over a key-value store: each entry's 276 bytes in base64 under its
// name. A value that is not base64 reads as text, so the load stops at it as at text in the
// registry. The page runs a save from reading to the last write in one task, which no other
// page's script can come between; values are written one at a time, and a write that fails
// leaves those before it.
class KeyValueStore final : public HighScoreStore {
public:
    explicit KeyValueStore(KeyValue& values) : values(values) {}

    std::optional<StoredValues> Read() override;
    bool Update(const Change& change) override;

private:
    KeyValue& values;
};

} // namespace kalvera
