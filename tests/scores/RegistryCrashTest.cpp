// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry store against a game killed in the middle of a save: copies of fault-saver record
// entries back to back and are killed at random moments, and after each kill the table read back
// is the one before some save or after it, never with an entry lost, twice or torn.
#include "FaultSaver.h"
#include "RegistryPlace.h"

#include "scores/RegistryStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace kalvera {
namespace {

// The number an entry of the loop carries in its name; -1 when it is not a whole entry of it.
int32_t NumberOf(const HighScoreEntry& entry) {
    int32_t n = -1;
    if (std::sscanf(EntryName(entry).c_str(), "e %d", &n) != 1 ||
        !test::SameBytes(entry, test::KillLoopEntry(n))) {
        return -1;
    }
    return n;
}

// What a kill left beside the table: 0 no copy of a new table, 1 one cut short, 2 a whole one.
int CopyLeft(const std::string& key) {
    HKEY pending = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (key + ".pending").c_str(), 0, KEY_READ, &pending) !=
        ERROR_SUCCESS) {
        return 0;
    }
    const bool whole =
        RegQueryValueExA(pending, "whole", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(pending);
    return whole ? 2 : 1;
}

// The shared memory a saver reports through, named for this process alone.
class SharedState {
public:
    SharedState() {
        mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     sizeof(test::KillLoopState), name.c_str());
        if (mapping != nullptr) {
            state = static_cast<test::KillLoopState*>(
                MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(test::KillLoopState)));
        }
    }
    ~SharedState() {
        if (state != nullptr) {
            UnmapViewOfFile(state);
        }
        if (mapping != nullptr) {
            CloseHandle(mapping);
        }
    }
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    const std::string name =
        "Local\\Ulmstead.KalveraTests.KillLoop." + std::to_string(GetCurrentProcessId());
    test::KillLoopState* state = nullptr;

private:
    HANDLE mapping = nullptr;
};

// A copy of fault-saver in its loop, started beside the test program.
class Saver {
public:
    Saver(const std::string& where, int32_t base, const std::string& shared) {
        char self[MAX_PATH];
        const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
        std::string program(self, length);
        program = program.substr(0, program.find_last_of("\\/") + 1) + test::SaverProgram + ".exe";
        std::string command = "\"" + program + "\" \"" + where + "\" loop " + std::to_string(base) +
                              " \"" + shared + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        started = CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                                 nullptr, nullptr, &startup, &process) != 0;
    }
    ~Saver() {
        Kill();
        if (started) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    // Ends it as the task manager does, and waits until it is gone.
    void Kill() {
        if (started && !killed) {
            TerminateProcess(process.hProcess, 9);
            WaitForSingleObject(process.hProcess, 10000);
            killed = true;
        }
    }
    bool Running() const {
        return started && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT;
    }

    bool started = false;

private:
    PROCESS_INFORMATION process{};
    bool killed = false;
};

TEST(RegistryCrash, GameKilledWhileSavingLosesNoStoredEntry) {
    constexpr int Kills = 200;
    constexpr int32_t PerSaver = 100000;
    test::RegistryPlace place;
    SharedState shared;
    ASSERT_NE(shared.state, nullptr);

    // Ten entries stored first, so that every place of the table holds one to lose.
    HighScoreTable before;
    {
        RegistryStore store(place.Where());
        for (int32_t n = 1; n <= static_cast<int32_t>(HighScoreCount); ++n) {
            RecordHighScore(before, test::KillLoopEntry(n), store);
        }
    }
    std::mt19937 random(20261218);
    int inside = 0;
    std::array<int, 3> copies{};
    int lost = 0;
    int twice = 0;
    int torn = 0;
    int undone = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= Kills; ++kill) {
        const int32_t base = kill * PerSaver;
        shared.state->saving = 0;
        shared.state->saves = 0;
        Saver saver(place.Where(), base, shared.name);
        ASSERT_TRUE(saver.started);
        // Its first save has begun: the process is up, and the kill falls among its saves.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (shared.state->saving == 0 && shared.state->saves == 0 && saver.Running() &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(saver.Running()) << "kill " << kill << ": the saver did not run";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        saver.Kill();
        inside += shared.state->saving.load();
        const int32_t saves = shared.state->saves;
        ++copies[CopyLeft(place.Where())];

        HighScoreTable loaded;
        RegistryStore store(place.Where());
        LoadHighScores(loaded, store);
        // The table before one of the saver's saves: its m newest entries above the table
        // there was before it started.
        int32_t newest = 0;
        for (const HighScoreEntry& entry : loaded.Entries) {
            newest = std::max(newest, NumberOf(entry) - base);
        }
        HighScoreTable expected = before;
        for (int32_t n = 1; n <= newest; ++n) {
            InsertHighScore(expected, test::KillLoopEntry(base + n));
        }
        std::set<int32_t> seen;
        int keptLost = lost;
        for (const HighScoreEntry& entry : loaded.Entries) {
            const int32_t n = NumberOf(entry);
            torn += n < 0 ? 1 : 0;
            twice += n >= 0 && !seen.insert(n).second ? 1 : 0;
        }
        for (const HighScoreEntry& entry : expected.Entries) {
            lost += seen.count(NumberOf(entry)) == 0 ? 1 : 0;
        }
        // A save that returned is never undone.
        undone += newest < saves ? 1 : 0;
        EXPECT_TRUE(loaded == expected && newest >= saves)
            << "kill " << kill << ": " << newest << " of the saver's entries stored, " << saves
            << " saves returned, " << lost - keptLost << " entries lost";
        // What the next reader of the key sees, without the store: the same ten values.
        const auto values = place.Values();
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            const HighScoreBytes bytes = EntryToBytes(loaded.Entries[i]);
            EXPECT_EQ(values[i], std::vector<uint8_t>(bytes.begin(), bytes.end()))
                << "kill " << kill << ", hs" << i << " as stored";
        }
        before = loaded;
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << Kills << " kills in " << seconds << " s, " << inside << " inside a save, "
              << copies[1] << " leaving a copy cut short, " << copies[2]
              << " a whole copy: " << lost << " entries lost, " << twice << " twice, " << torn
              << " torn, " << undone << " saves undone\n";
    EXPECT_EQ(lost + twice + torn + undone, 0);
}

} // namespace
} // namespace kalvera
