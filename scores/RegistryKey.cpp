// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegistryKey.h"

namespace kalvera {
namespace {

// Any other registry type, such as REG_MULTI_SZ or REG_QWORD, becomes Other.
ValueType TypeOf(DWORD type) {
    switch (type) {
    case REG_BINARY:
        return ValueType::Binary;
    case REG_SZ:
        return ValueType::String;
    case REG_EXPAND_SZ:
        return ValueType::ExpandString;
    case REG_DWORD:
        return ValueType::Dword;
    default:
        return ValueType::Other;
    }
}

} // namespace

bool OpenKey(const std::string& path, REGSAM access, Key& key) {
    return RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, access, &key.handle) == ERROR_SUCCESS;
}

// REG_OPTION_NON_VOLATILE keeps the key after a restart. The handle is opened for reading and
// writing whether the key was created or already existed.
bool CreateKey(const std::string& path, Key& key) {
    return RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_READ | KEY_WRITE, nullptr, &key.handle, nullptr) == ERROR_SUCCESS;
}

std::string ValueName(std::size_t index) {
    return "hs" + std::to_string(index);
}

// The first query passes no buffer and only learns the size. `missing` is true only when that
// query answers ERROR_FILE_NOT_FOUND; any other failure leaves it false. The second query sets
// `size` to the bytes it actually wrote, and the resize trims the buffer to that length.
bool ReadRaw(HKEY key, const std::string& name, RawValue& value, bool& missing) {
    DWORD size = 0;
    const LSTATUS asked = RegQueryValueExA(key, name.c_str(), nullptr, nullptr, nullptr, &size);
    missing = asked == ERROR_FILE_NOT_FOUND;
    if (asked != ERROR_SUCCESS) {
        return false;
    }
    value.bytes.resize(size);
    // A value that grew since its size was asked answers ERROR_MORE_DATA and fails the read.
    if (RegQueryValueExA(key, name.c_str(), nullptr, &value.type, value.bytes.data(), &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    value.bytes.resize(size);
    return true;
}

// `raw` keeps each value exactly as stored, so that KeepAside can copy it with its own type. A
// value that is missing stays empty. A value that exists but cannot be read becomes Other with
// `readable` false, and KeepAside gives up on such a value.
StoredValues ReadValues(HKEY key, std::array<RawValue, HighScoreCount>& raw) {
    StoredValues values;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        bool missing = false;
        if (ReadRaw(key, ValueName(i), raw[i], missing)) {
            values[i] =
                StoredValue{TypeOf(raw[i].type), {raw[i].bytes.begin(), raw[i].bytes.end()}};
        } else if (!missing) {
            values[i] = StoredValue{ValueType::Other, {}, false};
        }
    }
    return values;
}

} // namespace kalvera
