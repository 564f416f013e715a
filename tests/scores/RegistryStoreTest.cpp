// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry store against a real registry: run under Wine, or on Windows itself.
#include "Entries.h"
#include "LoadCases.h"
#include "RegistryPlace.h"

#include "scores/RegistryStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvera {
namespace {

// Each test works under a key of its own, removed before and after it.
class Registry : public testing::Test {
protected:
    const std::string key = std::string("Software\\Ulmstead\\KalveraTests\\") +
                            testing::UnitTest::GetInstance()->current_test_info()->name();

    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str()); }
    // Only the test's own key goes: the shared parents stay, as a test running beside this one
    // may be creating its key under them right now.
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str()); }

    static void SetValue(const std::string& path, const std::string& name, DWORD type,
                         const std::vector<uint8_t>& bytes) {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE,
                                  nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(handle, name.c_str(), 0, type, bytes.data(),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(handle);
    }

    // The type and bytes of a value, read without the store.
    static bool GetValue(const std::string& path, const std::string& name, DWORD& type,
                         std::vector<uint8_t>& bytes) {
        bytes.resize(1024);
        DWORD size = static_cast<DWORD>(bytes.size());
        if (RegGetValueA(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_ANY, &type,
                         bytes.data(), &size) != ERROR_SUCCESS) {
            return false;
        }
        bytes.resize(size);
        return true;
    }

    // Checks the ten values a save of `table` leaves under `path`.
    static void ExpectSaved(const HighScoreTable& table, const std::string& path) {
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            SCOPED_TRACE(i);
            DWORD type = REG_NONE;
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(GetValue(path, "hs" + std::to_string(i), type, bytes));
            EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
            const HighScoreBytes expected = EntryToBytes(table.Entries[i]);
            EXPECT_EQ(bytes, std::vector<uint8_t>(expected.begin(), expected.end()));
        }
    }
};

TEST_F(Registry, SavedTableIsTenBinaryValuesAndReadsBack) {
    const HighScoreTable table = test::MakeTable("saved", 3000);
    RegistryStore store(key);
    SaveHighScores(table, store);
    ExpectSaved(table, key);

    HighScoreTable loaded;
    LoadHighScores(loaded, store);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        EXPECT_TRUE(test::SameBytes(loaded.Entries[i], table.Entries[i])) << i;
    }
}

TEST_F(Registry, SaveReplacesValuesOfOtherTypes) {
    SetValue(key, "hs2", REG_SZ, {'t', 'e', 'x', 't', 0});
    SetValue(key, "hs5", REG_DWORD, {1, 0, 0, 0});
    const HighScoreTable table = test::MakeTable("saved", 3000);
    RegistryStore store(key);
    SaveHighScores(table, store);
    ExpectSaved(table, key);
}

// The game's own key, written only where it does not exist yet (as in a fresh Wine prefix), so
// that a run on a player's machine never touches the player's table.
TEST_F(Registry, DefaultStoreUsesTheGameKey) {
    const std::string gameKey = "Software\\Ulmstead\\Kalvera";
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, gameKey.c_str(), 0, KEY_READ, &handle) == ERROR_SUCCESS) {
        RegCloseKey(handle);
        GTEST_SKIP() << "the game's key exists already";
    }
    const HighScoreTable table = test::MakeTable("saved", 3000);
    RegistryStore store;
    SaveHighScores(table, store);
    ExpectSaved(table, gameKey + "\\HighScore");
    RegDeleteTreeA(HKEY_CURRENT_USER, gameKey.c_str());
}

class LoadFromRegistry : public Registry, public testing::WithParamInterface<test::LoadCase> {};

TEST_P(LoadFromRegistry, KeepsWhatTheRulesKeep) {
    const test::LoadCase& loadCase = GetParam();
    if (loadCase.keyExists) {
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            SetValue(key, "hs" + std::to_string(i), REG_BINARY,
                     test::ValueBytes(i, HighScoreEntrySize));
        }
        for (const std::size_t i : loadCase.missing) {
            RegDeleteKeyValueA(HKEY_CURRENT_USER, key.c_str(), ("hs" + std::to_string(i)).c_str());
        }
        if (loadCase.odd) {
            const test::OddValue& odd = *loadCase.odd;
            SetValue(key, "hs" + std::to_string(odd.index), test::RegistryType(odd.type),
                     test::ValueBytes(odd.index, odd.size));
        }
    }
    const std::string pending = key + ".pending";
    if (loadCase.pending != test::Pending::None) {
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            if ((loadCase.pending == test::Pending::CutShort && i >= 5) ||
                (loadCase.pending == test::Pending::MarkedShort && i == 7)) {
                continue;
            }
            const HighScoreBytes bytes = EntryToBytes(test::PendingTable.Entries[i]);
            SetValue(pending, "hs" + std::to_string(i), REG_BINARY, {bytes.begin(), bytes.end()});
        }
        if (loadCase.pending != test::Pending::CutShort) {
            SetValue(pending, "whole", REG_DWORD, {1, 0, 0, 0});
        }
    }
    RegistryStore store(key);
    test::ExpectLoaded(loadCase, store);
    if (loadCase.pending == test::Pending::None) {
        return;
    }
    // The load finished the save or dropped its copy: any reader of the key now finds the
    // table just loaded, and a value the load did not take is kept aside.
    HKEY left = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, pending.c_str(), 0, KEY_READ, &left), ERROR_SUCCESS);
    ExpectSaved(loadCase.expected[0] == 'N' ? test::PendingTable : test::StoredTable, key);
    if (const auto& odd = loadCase.odd) {
        DWORD type = REG_NONE;
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(GetValue(key + ".damaged", "hs" + std::to_string(odd->index), type, bytes));
        EXPECT_EQ(bytes, test::ValueBytes(odd->index, odd->size));
    }
}

INSTANTIATE_TEST_SUITE_P(LoadHighScores, LoadFromRegistry, testing::ValuesIn(test::LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvera
