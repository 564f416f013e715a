// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegistryStore.h"

namespace kalvera {
namespace {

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

bool RegistryStore::OpenForReading() {
    Close();
    return RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
}

bool RegistryStore::OpenForWriting() {
    Close();
    return RegCreateKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_READ | KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS;
}

bool RegistryStore::QueryValue(const char* name, ValueType& type, std::uint32_t& size) {
    DWORD rawType = 0;
    DWORD rawSize = 0;
    if (key == nullptr ||
        RegQueryValueExA(key, name, nullptr, &rawType, nullptr, &rawSize) != ERROR_SUCCESS) {
        return false;
    }
    type = TypeOf(rawType);
    size = rawSize;
    return true;
}

bool RegistryStore::ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) {
    DWORD size = 0;
    if (key == nullptr ||
        RegQueryValueExA(key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return false;
    }
    bytes.resize(size);
    // A value that grew since its size was asked answers ERROR_MORE_DATA and fails the read.
    if (RegQueryValueExA(key, name, nullptr, nullptr, bytes.data(), &size) != ERROR_SUCCESS) {
        return false;
    }
    bytes.resize(size);
    return true;
}

bool RegistryStore::WriteBinary(const char* name, const std::uint8_t* bytes, std::uint32_t size) {
    return key != nullptr && RegSetValueExA(key, name, 0, REG_BINARY, bytes, size) == ERROR_SUCCESS;
}

void RegistryStore::Close() {
    if (key != nullptr) {
        RegCloseKey(key);
        key = nullptr;
    }
}

} // namespace kalvera
