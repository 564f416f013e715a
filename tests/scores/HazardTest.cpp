// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The data folder in the states a real home can be in. Each row runs the game's part in a child
// process with a time limit, so a crash or a hang fails the row alone: the child loads the table
// through the user's store as the game does at start-up, ends a game with a new best score and
// saves. Start-up and the save each end within the bounded wait, what was stored is unchanged or
// the whole new table, and nothing outside the data folder changes.
#include "ChildProcess.h"
#include "Entries.h"
#include "FilePlace.h"
#include "LoadCases.h"

#include "scores/UserStore.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <pwd.h>
#include <sched.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

namespace kalvera {
namespace {

using namespace std::chrono_literals;

// The wait for another game's lock is 2 s; start-up and a save may each take that, and a little.
constexpr auto StepLimit = 2500ms;
constexpr auto ChildLimit = 10s;

// The data home and its folder, with the stored table in a database there to begin with.
class HazardPlace : public test::FilePlace {
public:
    HazardPlace() : test::FilePlace("home/Ulmstead/Kalvera") {}
    std::string DataHome() const { return Scratch().Path("home"); }
    std::string Folder() const { return Where(); }
    // A file of the player's outside the data folder.
    std::string Victim() const { return Scratch().Path("victim"); }
};

// Another process holding the database's lock until released.
class LockHolder {
public:
    LockHolder(const std::string& path, const char* sql) {
        int fds[2];
        if (pipe(ready) != 0 || pipe(fds) != 0) {
            return;
        }
        stop = fds[1];
        holder = std::make_unique<test::Child>([&, fds]() -> std::string {
            close(fds[1]);
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            const bool locked = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
            (void)!write(ready[1], locked ? "y" : "n", 1);
            char c;
            (void)!read(fds[0], &c, 1); // until the test lets go
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
            return {};
        });
        close(fds[0]);
        char answer = 'n';
        pollfd wait{ready[0], POLLIN, 0};
        locked = poll(&wait, 1, 5000) == 1 && read(ready[0], &answer, 1) == 1 && answer == 'y';
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    void Release() {
        if (stop >= 0) {
            close(stop);
            stop = -1;
            holder->Read(5s);
            holder->Finished();
            close(ready[0]);
            close(ready[1]);
        }
    }
    bool locked = false;

private:
    int ready[2] = {-1, -1};
    int stop = -1;
    std::unique_ptr<test::Child> holder;
};

// Root ignores a folder's permissions; dropping the rights that let it do so makes the folder
// read-only for this process too.
bool DropFileRights() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[right / 32].effective &= ~(1u << (right % 32));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Puts an empty memory file system over the password database's home for this process alone, so
// that a game without a usable HOME stores its table there and not in the real home. Root only.
bool ShadowHome() {
    const passwd* entry = getpwuid(getuid());
    return geteuid() == 0 && entry != nullptr && unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", entry->pw_dir, "tmpfs", 0, "size=4m,mode=0700") == 0;
}

// Where the table is afterwards.
enum class Stored {
    Unchanged, // exactly what was there before: the folder is untouched
    NewTable,  // the saved table, whole, in the data folder
    InHome,    // in the password database's home; the scratch folder is untouched
};

struct Hazard {
    const char* name;
    std::function<void(HazardPlace&)> arrange;
    // Runs in the child before start-up; false when the row cannot run here.
    std::function<bool(const HazardPlace&)> inChild;
    const char* loaded; // per entry: S the stored table's, O the one in memory before loading
    Stored after;
    const char* lock = nullptr; // SQL another process holds the database's lock with
};

void PrintTo(const Hazard& hazard, std::ostream* out) {
    *out << hazard.name;
}

// What the child reports: the loaded table's bytes, then how long start-up and the save took.
struct Report {
    HighScoreTable loaded;
    long loadMs = 0;
    long saveMs = 0;
    bool inHome = false;
};

const HighScoreEntry Best = test::MakeEntry("best", 0, 9000);
constexpr std::size_t TableBytes = HighScoreCount * HighScoreEntrySize;

std::string RunGame() {
    const auto start = std::chrono::steady_clock::now();
    const auto store = MakeUserStore();
    HighScoreTable table = test::OldTable;
    LoadHighScores(table, *store);
    const auto loaded = std::chrono::steady_clock::now();
    std::string report;
    for (const HighScoreEntry& entry : table.Entries) {
        const HighScoreBytes bytes = EntryToBytes(entry);
        report.append(bytes.begin(), bytes.end());
    }
    InsertHighScore(table, Best);
    SaveHighScores(table, *store);
    const auto saved = std::chrono::steady_clock::now();
    const passwd* entry = getpwuid(getuid());
    struct stat info {};
    const bool inHome =
        entry != nullptr &&
        stat((std::string(entry->pw_dir) + "/.local/share/Ulmstead/Kalvera/highscores.sqlite")
                 .c_str(),
             &info) == 0;
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    return report + std::to_string(duration_cast<milliseconds>(loaded - start).count()) + " " +
           std::to_string(duration_cast<milliseconds>(saved - loaded).count()) + " " +
           (inHome ? "1" : "0");
}

Report Parse(const std::string& text) {
    Report report;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data()) + i * HighScoreEntrySize;
        CopyBytesOver(report.loaded.Entries[i], bytes, HighScoreEntrySize);
    }
    int inHome = 0;
    std::sscanf(text.c_str() + TableBytes, "%ld %ld %d", &report.loadMs, &report.saveMs, &inHome);
    report.inHome = inHome != 0;
    return report;
}

std::string Garbage() {
    std::mt19937 random(4096);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

void MakeFifo(const std::string& path) {
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

void LinkTo(const std::string& target, const std::string& link) {
    std::filesystem::create_symlink(target, link);
}

bool Relative(const char* dataHome, const HazardPlace& place) {
    // The current folder is where a relative path would put the table.
    if (chdir(place.Scratch().Path().c_str()) != 0 || !ShadowHome()) {
        return false;
    }
    dataHome ? setenv("XDG_DATA_HOME", dataHome, 1) : unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    return true;
}

const Hazard Hazards[] = {
    {"LinkAtFile",
     [](HazardPlace& place) {
         std::filesystem::rename(place.File(), place.Victim());
         LinkTo(place.Victim(), place.File());
     },
     {},
     "OOOOOOOOOO",
     Stored::Unchanged},
    {"LinkAtFolder",
     [](HazardPlace& place) {
         std::filesystem::rename(place.Folder(), place.Victim());
         LinkTo(place.Victim(), place.Folder());
     },
     {},
     "OOOOOOOOOO",
     Stored::Unchanged},
    {"LinkAtJournal",
     [](HazardPlace& place) {
         test::ScratchFolder::WriteFile(place.Victim(), "the player's own file");
         LinkTo(place.Victim(), place.File() + "-journal");
     },
     {},
     "OOOOOOOOOO",
     Stored::Unchanged},
    // SQLite would open these with its own waits: a pipe at the journal's path hangs the start.
    {"PipeAtJournal",
     [](HazardPlace& place) { MakeFifo(place.File() + "-journal"); },
     {},
     "OOOOOOOOOO",
     Stored::Unchanged},
    {"PipeAtWriteAheadLog",
     [](HazardPlace& place) { MakeFifo(place.File() + "-wal"); },
     {},
     "OOOOOOOOOO",
     Stored::Unchanged},
    {"PipeAtSharedMemory",
     [](HazardPlace& place) { MakeFifo(place.File() + "-shm"); },
     {},
     "OOOOOOOOOO",
     Stored::Unchanged},
    {"PipeAtFile",
     [](HazardPlace& place) { MakeFifo(place.File()); },
     {},
     "OOOOOOOOOO",
     Stored::Unchanged},
    {"FolderAtFile",
     [](HazardPlace& place) {
         std::filesystem::remove(place.File());
         std::filesystem::create_directory(place.File());
     },
     {},
     "OOOOOOOOOO",
     Stored::Unchanged},
    {"PipeAtIniFile",
     [](HazardPlace& place) {
         std::filesystem::remove(place.File());
         MakeFifo(place.Folder() + "/highscores.ini");
     },
     {},
     "OOOOOOOOOO",
     Stored::NewTable},
    {"DeepVariantInIni",
     [](HazardPlace& place) {
         std::filesystem::remove(place.File());
         std::string deep = "[HighScore]\nhs0=";
         for (int i = 0; i < 40000; ++i) {
             deep += "@Variant(";
         }
         test::ScratchFolder::WriteFile(place.Folder() + "/highscores.ini", deep + "\n");
     },
     {},
     "OOOOOOOOOO",
     Stored::NewTable},
    {"GarbageFile",
     [](HazardPlace& place) { place.WriteRaw(Garbage()); },
     {},
     "OOOOOOOOOO",
     Stored::NewTable},
    {"DamagedDatabase",
     [](HazardPlace& place) {
         std::string bytes = place.Raw();
         std::fill_n(bytes.begin() + 4096, 200, '\x5a');
         place.WriteRaw(bytes);
     },
     {},
     "OOOOOOOOOO",
     Stored::NewTable},
    // Another game in the middle of its save: readers go on, the save gives up after the wait.
    {"WriteTransactionHeld",
     {},
     {},
     "SSSSSSSSSS",
     Stored::Unchanged,
     "BEGIN IMMEDIATE; INSERT INTO HighScore VALUES ('other', x'00')"},
    {"ExclusiveLockHeld", {}, {}, "OOOOOOOOOO", Stored::Unchanged, "BEGIN EXCLUSIVE"},
    {"ReadOnlyFolder",
     [](HazardPlace& place) {
         std::filesystem::permissions(place.Folder(), std::filesystem::perms(0500));
     },
     [](const HazardPlace&) { return getuid() != 0 || DropFileRights(); }, "SSSSSSSSSS",
     Stored::Unchanged},
    {"RelativeDataHomeAndNoHome",
     {},
     [](const HazardPlace& place) { return Relative("relative/path", place); },
     "OOOOOOOOOO",
     Stored::InHome},
    {"NoDataHomeAndNoHome",
     {},
     [](const HazardPlace& place) { return Relative(nullptr, place); },
     "OOOOOOOOOO",
     Stored::InHome},
};

class StoreHazard : public testing::TestWithParam<Hazard> {
protected:
    HazardPlace place;
};

TEST_P(StoreHazard, GameStartsAndSavesInTimeAndTheTableStaysWhole) {
    const Hazard& hazard = GetParam();
    place.StoreTable(test::StoredTable);
    if (hazard.arrange) {
        hazard.arrange(place);
    }
    const std::string before = place.Contents();
    const std::string outsideBefore = place.Scratch().Contents(place.Folder());
    std::unique_ptr<LockHolder> lock;
    if (hazard.lock) {
        lock = std::make_unique<LockHolder>(place.File(), hazard.lock);
        ASSERT_TRUE(lock->locked);
    }

    test::Child game([&]() -> std::string {
        setenv("XDG_DATA_HOME", place.DataHome().c_str(), 1);
        if (hazard.inChild && !hazard.inChild(place)) {
            return "cannot run here";
        }
        return RunGame();
    });
    ASSERT_TRUE(game.Read(ChildLimit)) << "the game hung";
    ASSERT_TRUE(game.Finished()) << "the game crashed";
    if (lock) {
        lock->Release();
    }
    if (game.report == "cannot run here") {
        GTEST_SKIP() << "needs root: " << hazard.name;
    }
    ASSERT_GT(game.report.size(), TableBytes);
    const Report report = Parse(game.report);

    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const HighScoreTable& source = hazard.loaded[i] == 'S' ? test::StoredTable : test::OldTable;
        EXPECT_EQ(report.loaded.Entries[i], source.Entries[i])
            << "entry " << i << " should be " << hazard.loaded[i];
    }
    EXPECT_LE(report.loadMs, StepLimit.count()) << "start-up took too long";
    EXPECT_LE(report.saveMs, StepLimit.count()) << "the save took too long";

    EXPECT_TRUE(place.Scratch().Contents(place.Folder()) == outsideBefore)
        << "written outside the data folder";
    HighScoreTable saved = report.loaded;
    InsertHighScore(saved, Best);
    switch (hazard.after) {
    case Stored::Unchanged:
        EXPECT_TRUE(place.Contents() == before) << "the data folder changed";
        break;
    case Stored::NewTable:
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            const HighScoreBytes bytes = EntryToBytes(saved.Entries[i]);
            EXPECT_EQ(place.Values()[i], std::vector<uint8_t>(bytes.begin(), bytes.end()))
                << "hs" << i;
        }
        break;
    case Stored::InHome:
        EXPECT_TRUE(place.Contents() == before) << "written into the current folder";
        EXPECT_TRUE(report.inHome) << "not stored in the home of the password database";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Store, StoreHazard, testing::ValuesIn(Hazards),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvera
