// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"

#include <string>
#include <utility>

#include <windows.h>

namespace kalvera {

// The table's key under HKEY_CURRENT_USER.
inline constexpr const char* HighScoreKey = "Software\\Ulmstead\\Kalvera\\HighScore";

// The store in the Windows registry of the current user: values of the key `keyPath` under
// HKEY_CURRENT_USER. A key left open is closed on destruction.
class RegistryStore : public HighScoreStore {
public:
    explicit RegistryStore(std::string keyPath = HighScoreKey) : keyPath(std::move(keyPath)) {}
    ~RegistryStore() override { Close(); }
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    bool OpenForReading() override;
    bool OpenForWriting() override;
    bool QueryValue(const char* name, ValueType& type, std::uint32_t& size) override;
    bool ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) override;
    bool WriteBinary(const char* name, const std::uint8_t* bytes, std::uint32_t size) override;
    void Close() override;

private:
    std::string keyPath;
    HKEY key = nullptr;
};

} // namespace kalvera
