// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The store against the two ways a save can be cut short: the game killed in the middle of it,
// and a disk that fills up.
#include "ChildProcess.h"
#include "Entries.h"
#include "FilePlace.h"

#include "scores/SqliteStore.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <thread>

namespace kalvera {
namespace {

constexpr int32_t FirstBest = 5000;

// Save `round`'s table: every entry tells the round apart.
HighScoreTable RoundTable(long round) {
    return test::MakeTable("r" + std::to_string(round),
                           FirstBest + static_cast<int32_t>(round % 1000));
}

// The round a loaded table is whole from, or -1 when it is no one save's table.
long RoundOf(const HighScoreTable& table) {
    const std::string name = EntryName(table.Entries[0]);
    long round = -1;
    if (std::sscanf(name.c_str(), "r%ld ", &round) != 1 || !(table == RoundTable(round))) {
        return -1;
    }
    return round;
}

TEST(StoreCrash, GameKilledWhileSavingLeavesOneWholeTable) {
    constexpr int Kills = 300;
    constexpr long RoundsPerChild = 1000000;
    test::FilePlace place;
    place.StoreTable(RoundTable(0));
    std::mt19937 random(20261215);
    long last = 0;
    int hotJournals = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= Kills; ++kill) {
        // Each child saves its own rounds, later ones numbered higher than all before.
        test::Child saver([&]() -> std::string {
            SqliteStore store(place.Where());
            for (long round = kill * RoundsPerChild;; ++round) {
                SaveHighScores(RoundTable(round), store);
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        saver.Kill();
        hotJournals += std::filesystem::exists(place.File() + "-journal") ? 1 : 0;

        HighScoreTable loaded;
        SqliteStore store(place.Where());
        LoadHighScores(loaded, store);
        const long round = RoundOf(loaded);
        ASSERT_GE(round, 0) << "kill " << kill << ": no whole table, entry 0 "
                            << EntryName(loaded.Entries[0]);
        // A committed save is never undone.
        ASSERT_GE(round, last) << "kill " << kill;
        last = round;
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << Kills << " kills in " << seconds << " s, " << hotJournals
              << " in the middle of a commit, the last table from round " << last % RoundsPerChild
              << " of its saver\n";
}

// A small memory file system mounted for the test's data folder alone, unmounted afterwards.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& where) : where(where) {
        std::filesystem::create_directory(where);
        mounted = mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
        error = mounted ? "" : std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted) {
            umount2(where.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Fills the disk with one file, then gives `leftover` bytes back.
    void Fill(const std::string& filler, off_t leftover) const {
        const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        off_t size = 0;
        for (ssize_t wrote; (wrote = write(fd, block.data(), block.size())) > 0;) {
            size += wrote;
        }
        EXPECT_EQ(errno, ENOSPC);
        EXPECT_EQ(ftruncate(fd, size > leftover ? size - leftover : 0), 0);
        close(fd);
    }

    bool mounted = false;
    std::string error;

private:
    std::string where;
};

TEST(StoreDiskFull, SaveOnAFullDiskKeepsTheOldTableWhole) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to mount a small file system as the data folder";
    }
    test::ScratchFolder scratch;
    const SmallDisk disk(scratch.Path("disk"));
    if (!disk.mounted) {
        GTEST_SKIP() << "cannot mount a small file system: " << disk.error;
    }
    const std::string folder = scratch.Path("disk/Ulmstead/Kalvera");
    const std::string filler = scratch.Path("disk/filler");
    const HighScoreTable old = RoundTable(1);
    HighScoreTable best = old;
    InsertHighScore(best, test::MakeEntry("best", 0, 9000));
    // With a few KB left, the journal's pages do not fit either.
    for (const off_t leftover : {0, 1024, 4096, 8192}) {
        std::filesystem::remove(filler);
        SqliteStore store(folder);
        SaveHighScores(old, store);
        ASSERT_TRUE(store.Saved()) << leftover;
        disk.Fill(filler, leftover);

        SaveHighScores(best, store);
        HighScoreTable loaded;
        LoadHighScores(loaded, store);
        EXPECT_TRUE(loaded == (store.Saved() ? best : old))
            << leftover << " bytes left, saved " << store.Saved() << ", entry 0 "
            << EntryName(loaded.Entries[0]);
        if (leftover == 0) {
            EXPECT_FALSE(store.Saved()) << "saved on a full disk";
        }
    }
}

} // namespace
} // namespace kalvera
