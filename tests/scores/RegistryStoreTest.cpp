// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry store against a real registry: run under Wine, or on Windows itself.
#include "Entries.h"
#include "LoadCases.h"
#include "RegistryPlace.h"

#include "scores/RegistryStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace kalvera {
namespace {

// Each test works under a key of its own, removed before and after it.
class Registry : public testing::Test {
protected:
    const std::string key = std::string("Software\\Ulmstead\\KalveraTests\\") +
                            testing::UnitTest::GetInstance()->current_test_info()->name();

    void SetUp() override { RemoveKeys(); }
    // Only the test's own keys go: the shared parents stay, as a test running beside this one
    // may be creating its key under them right now.
    void TearDown() override { RemoveKeys(); }
    void RemoveKeys() const {
        for (const char* suffix : {"", ".pending", ".damaged"}) {
            RegDeleteTreeA(HKEY_CURRENT_USER, (key + suffix).c_str());
        }
    }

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

    // A copy of `PendingTable` beside the key, in the given state.
    void ArrangePending(test::Pending state) const {
        if (state == test::Pending::None) {
            return;
        }
        const std::string pending = key + ".pending";
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            if ((state == test::Pending::CutShort && i >= 5) ||
                (state == test::Pending::MarkedShort && i == 7)) {
                continue;
            }
            const HighScoreBytes bytes = EntryToBytes(test::PendingTable.Entries[i]);
            SetValue(pending, "hs" + std::to_string(i), REG_BINARY, {bytes.begin(), bytes.end()});
        }
        if (state != test::Pending::CutShort) {
            SetValue(pending, "whole", REG_DWORD, {1, 0, 0, 0});
        }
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
    ArrangePending(loadCase.pending);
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

// A reader that cannot get the key's mutex (another game holds it, in the middle of its save)
// takes a whole copy as the table that save leaves, the table's values otherwise, and changes
// nothing: that copy is the other game's to finish.
TEST_F(Registry, ReaderWithoutTheLockLeavesTheCopyAlone) {
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        SetValue(key, "hs" + std::to_string(i), REG_BINARY,
                 test::ValueBytes(i, HighScoreEntrySize));
    }
    std::string mutexName = "Local\\Ulmstead.Kalvera." + key;
    std::replace(mutexName.begin() + 6, mutexName.end(), '\\', '/');
    const HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // A mutex is had again at once by the thread that holds it: another thread holds it.
    std::thread other([&] {
        const HANDLE mutex = CreateMutexA(nullptr, TRUE, mutexName.c_str());
        SetEvent(held);
        WaitForSingleObject(done, INFINITE);
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    });
    WaitForSingleObject(held, INFINITE);
    for (const test::Pending state : {test::Pending::Whole, test::Pending::CutShort}) {
        SCOPED_TRACE(state == test::Pending::Whole ? "whole" : "cut short");
        ArrangePending(state);
        HighScoreTable loaded;
        RegistryStore store(key);
        LoadHighScores(loaded, store);
        EXPECT_TRUE(loaded ==
                    (state == test::Pending::Whole ? test::PendingTable : test::StoredTable));
        ExpectSaved(test::StoredTable, key);
        DWORD type = REG_NONE;
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(GetValue(key + ".pending", "hs0", type, bytes)) << "the copy was removed";
        RegDeleteTreeA(HKEY_CURRENT_USER, (key + ".pending").c_str());
    }
    SetEvent(done);
    other.join();
    CloseHandle(held);
    CloseHandle(done);
}

INSTANTIATE_TEST_SUITE_P(LoadHighScores, LoadFromRegistry, testing::ValuesIn(test::LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvera
