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

// The high-score store over a key-value store: each entry's 276 bytes in base64 under its
// name. A value that is not base64 reads as text, so the load stops at it as at text in the
// registry. Values are written one at a time: a write that fails leaves those before it.
class KeyValueStore final : public HighScoreStore {
public:
    explicit KeyValueStore(KeyValue& values) : values(values) {}

    bool OpenForReading() override { return true; }
    bool OpenForWriting() override { return true; }
    bool QueryValue(const char* name, ValueType& type, std::uint32_t& size) override;
    bool ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) override;
    bool WriteBinary(const char* name, const std::uint8_t* bytes, std::uint32_t size) override;
    void Close() override {}

private:
    KeyValue& values;
};

} // namespace kalvera
