// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StoredValue.h"

#include <array>
#include <string>
#include <vector>

#include <windows.h>

namespace kalvera {

// A key of the current user's registry, closed on every path.
class Key {
public:
    Key() = default;
    ~Key() {
        if (handle != nullptr) {
            RegCloseKey(handle);
        }
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY handle = nullptr;
};

// Opens the key at `path` under HKEY_CURRENT_USER; false when it is missing or cannot be opened.
bool OpenKey(const std::string& path, REGSAM access, Key& key);
// Opens the key at `path` for reading and writing, creating it and its parents where missing.
bool CreateKey(const std::string& path, Key& key);

// The name of value `index` of the table: "hs0" .. "hs9".
std::string ValueName(std::size_t index);

// A value as the registry holds it, its type as it is.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// Reads a value whole; false when it is missing or cannot be read.
bool ReadRaw(HKEY key, const std::string& name, RawValue& value, bool& missing);

// The ten values of the open key, each also as the registry holds it.
StoredValues ReadValues(HKEY key, std::array<RawValue, HighScoreCount>& raw);

} // namespace kalvera
