// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyValueStore.h"

#include "Base64.h"

#include <utility>

namespace kalvera {

bool KeyValueStore::QueryValue(const char* name, ValueType& type, std::uint32_t& size) {
    std::string text;
    if (!values.Get(HighScorePrefix + std::string(name), text))
        return false;
    if (const auto bytes = Base64Decode(text)) {
        type = ValueType::Binary;
        size = static_cast<std::uint32_t>(bytes->size());
    } else {
        type = ValueType::String;
        size = static_cast<std::uint32_t>(text.size());
    }
    return true;
}

bool KeyValueStore::ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) {
    std::string text;
    if (!values.Get(HighScorePrefix + std::string(name), text))
        return false;
    auto decoded = Base64Decode(text);
    if (!decoded)
        return false;
    bytes = std::move(*decoded);
    return true;
}

bool KeyValueStore::WriteBinary(const char* name, const std::uint8_t* bytes, std::uint32_t size) {
    return values.Set(HighScorePrefix + std::string(name), Base64Encode(bytes, size));
}

} // namespace kalvera
