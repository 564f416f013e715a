// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/HighScoreTable.h"
#include "scores/RegistryStore.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvera::test {

// The registry's type for each kind of value the load rules tell apart.
inline DWORD RegistryType(ValueType type) {
    switch (type) {
    case ValueType::Binary:
        return REG_BINARY;
    case ValueType::String:
        return REG_SZ;
    case ValueType::ExpandString:
        return REG_EXPAND_SZ;
    case ValueType::Dword:
        return REG_DWORD;
    case ValueType::Other:
        break;
    }
    return REG_NONE;
}

// The registry store's place for one test: the key HighScore under a parent key of the test's
// own, set up and looked at with the registry functions, never through the store under test.
class RegistryPlace {
public:
    RegistryPlace() { RegDeleteTreeA(HKEY_CURRENT_USER, parent.c_str()); }
    // Only the test's own keys go: the shared parents stay, as a test running beside this one
    // may be creating its key under them right now.
    ~RegistryPlace() { RegDeleteTreeA(HKEY_CURRENT_USER, parent.c_str()); }
    RegistryPlace(const RegistryPlace&) = delete;
    RegistryPlace& operator=(const RegistryPlace&) = delete;

    std::unique_ptr<HighScoreStore> Store() const { return std::make_unique<RegistryStore>(key); }
    std::string Where() const { return key; }

    void CreateKey() const {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                  &handle, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(handle);
    }
    void SetValue(std::size_t i, ValueType type, const std::vector<uint8_t>& bytes) const {
        CreateKey();
        ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), Name(i).c_str(),
                                  RegistryType(type), bytes.data(),
                                  static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }
    void RemoveValue(std::size_t i) const {
        RegDeleteKeyValueA(HKEY_CURRENT_USER, key.c_str(), Name(i).c_str());
    }
    // A volatile parent: the key, which lasts, cannot be created under it.
    void MakeParentVolatile() const {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, parent.c_str(), 0, nullptr,
                                  REG_OPTION_VOLATILE, KEY_WRITE, nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(handle);
    }

    // Every value under the parent key: names, types and bytes; empty when there is no key.
    std::string Contents() const {
        std::string all;
        HKEY handle = nullptr;
        for (const std::string& path : {parent, key}) {
            if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &handle) !=
                ERROR_SUCCESS) {
                continue;
            }
            all += path + "\n";
            for (DWORD index = 0;; ++index) {
                char name[256];
                DWORD nameSize = sizeof name;
                DWORD type = REG_NONE;
                std::vector<uint8_t> bytes(4096);
                DWORD size = static_cast<DWORD>(bytes.size());
                if (RegEnumValueA(handle, index, name, &nameSize, nullptr, &type, bytes.data(),
                                  &size) != ERROR_SUCCESS) {
                    break;
                }
                all += std::string(name, nameSize) + " " + std::to_string(type) + " " +
                       std::string(bytes.begin(), bytes.begin() + size) + "\n";
            }
            RegCloseKey(handle);
        }
        return all;
    }
    // Each of the ten values: its bytes when it is REG_BINARY, nothing otherwise.
    std::array<std::optional<std::vector<uint8_t>>, HighScoreCount> Values() const {
        std::array<std::optional<std::vector<uint8_t>>, HighScoreCount> values;
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            std::vector<uint8_t> bytes(1024);
            DWORD size = static_cast<DWORD>(bytes.size());
            DWORD type = REG_NONE;
            if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), Name(i).c_str(), RRF_RT_ANY, &type,
                             bytes.data(), &size) == ERROR_SUCCESS &&
                type == REG_BINARY) {
                bytes.resize(size);
                values[i] = bytes;
            }
        }
        return values;
    }

    // Value i of the key, or of the key its values are kept aside in, as its type and bytes;
    // nothing when there is no such value.
    std::optional<std::string> ValueAt(std::size_t i, bool aside) const {
        std::vector<uint8_t> bytes(4096);
        DWORD size = static_cast<DWORD>(bytes.size());
        DWORD type = REG_NONE;
        if (RegGetValueA(HKEY_CURRENT_USER, (aside ? key + ".damaged" : key).c_str(),
                         Name(i).c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, bytes.data(),
                         &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        return std::to_string(type) + " " + std::string(bytes.begin(), bytes.begin() + size);
    }

private:
    static std::string Name(std::size_t i) { return "hs" + std::to_string(i); }

    const std::string parent = std::string("Software\\Ulmstead\\KalveraTests\\Faults-") +
                               testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string key = parent + "\\HighScore";
};

} // namespace kalvera::test
