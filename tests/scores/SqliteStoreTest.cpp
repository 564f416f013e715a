// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChildProcess.h"
#include "Entries.h"
#include "FilePlace.h"
#include "LoadCases.h"

#include "scores/DataFolder.h"
#include "scores/SqliteStore.h"
#include "scores/UserStore.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <random>

namespace kalvera {
namespace {

// Every entry of `table` against `expected`, each letter S for StoredTable's entry and O for
// OldTable's.
void ExpectEntries(const HighScoreTable& table, const char* expected) {
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const HighScoreTable& source = expected[i] == 'S' ? test::StoredTable : test::OldTable;
        EXPECT_TRUE(test::SameBytes(table.Entries[i], source.Entries[i]))
            << "entry " << i << " should be " << expected[i];
    }
}

std::string EscapedIni(const HighScoreTable& table) {
    // Every byte as a hex escape: one of the forms Qt's INI writer uses and its reader takes.
    std::string text = "[HighScore]\n";
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        text += "hs" + std::to_string(i) + "=@ByteArray(";
        for (const uint8_t byte : EntryToBytes(table.Entries[i])) {
            constexpr char Hex[] = "0123456789abcdef";
            text += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 15];
        }
        text += ")\n";
    }
    return text;
}

class SqliteStoreTest : public testing::Test {
protected:
    std::string Ini() const { return place.Where() + "/highscores.ini"; }
    HighScoreTable LoadOverOld() const {
        HighScoreTable table = test::OldTable;
        SqliteStore store(place.Where());
        LoadHighScores(table, store);
        return table;
    }
    void Save(const HighScoreTable& table) {
        SqliteStore store(place.Where());
        SaveHighScores(table, store);
        ASSERT_TRUE(store.Saved());
    }

    test::FilePlace place;
};

TEST_F(SqliteStoreTest, RoundTripKeepsEveryByteInPrivateFolders) {
    // Every byte value in a name, and parent folders that do not exist yet.
    HighScoreTable table = test::StoredTable;
    for (std::size_t i = 0; i < HighScoreNameSize; ++i) {
        table.Entries[2].name[i] = static_cast<uint8_t>(255 - i);
    }
    table.Entries[5].score = -1;
    const std::string folder = place.Scratch().Path("a/b");
    SqliteStore writer(folder);
    // No umask narrows the folders' mode for the store: they are private by their own.
    const mode_t umaskBefore = umask(0);
    SaveHighScores(table, writer);
    umask(umaskBefore);
    EXPECT_TRUE(writer.Saved());

    HighScoreTable loaded;
    SqliteStore reader(folder);
    LoadHighScores(loaded, reader);
    EXPECT_EQ(loaded, table);
    for (const char* made : {"a", "a/b"}) {
        struct stat info {};
        ASSERT_EQ(stat(place.Scratch().Path(made).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    // Nothing but the database stays in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SqliteStoreTest, UserStoreIsInTheDataFolder) {
    const auto store = MakeUserStore();
    const auto* database = dynamic_cast<const SqliteStore*>(store.get());
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->FilePath(), DataFolder() + "/highscores.sqlite");
}

// A home, or a folder on the way to the data folder, that is a link to a real folder elsewhere:
// the player's own arrangement, followed. The table is stored in the real folder and loads back.
struct LinkedHome {
    const char* name;
    bool dataHome;     // XDG_DATA_HOME set to home/.local/share rather than HOME to home
    const char* link;  // the folder under the scratch folder that is a link
    const char* where; // where the database ends up, under the scratch folder
};

const LinkedHome LinkedHomes[] = {
    {"Home", false, "home", "real/.local/share/Ulmstead/Kalvera"},
    {"DataHome", true, "home/.local/share", "real/Ulmstead/Kalvera"},
    {"DotLocal", false, "home/.local", "real/share/Ulmstead/Kalvera"},
    {"DotLocalShare", false, "home/.local/share", "real/Ulmstead/Kalvera"},
};

void PrintTo(const LinkedHome& home, std::ostream* out) {
    *out << home.name;
}

class SqliteStoreLinkedHome : public testing::TestWithParam<LinkedHome> {
protected:
    test::ScratchFolder scratch;
};

TEST_P(SqliteStoreLinkedHome, StoresAndLoadsThroughTheLink) {
    const LinkedHome& home = GetParam();
    std::filesystem::create_directories(scratch.Path("real"));
    std::filesystem::create_directories(
        std::filesystem::path(scratch.Path(home.link)).parent_path());
    std::filesystem::create_directory_symlink(scratch.Path("real"), scratch.Path(home.link));
    // In a child: the environment is the process's own.
    test::Child game([&]() -> std::string {
        if (home.dataHome) {
            setenv("XDG_DATA_HOME", scratch.Path("home/.local/share").c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
            setenv("HOME", scratch.Path("home").c_str(), 1);
        }
        SaveHighScores(test::StoredTable, *MakeUserStore());
        HighScoreTable loaded;
        LoadHighScores(loaded, *MakeUserStore());
        return loaded == test::StoredTable ? "loaded" : "not loaded";
    });
    ASSERT_TRUE(game.Read(std::chrono::seconds(10)));
    EXPECT_TRUE(game.Finished());
    EXPECT_EQ(game.report, "loaded");
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch.Path(home.where) + "/highscores.sqlite"))
        << "not stored in the real folder";
}

INSTANTIATE_TEST_SUITE_P(SqliteStore, SqliteStoreLinkedHome, testing::ValuesIn(LinkedHomes),
                         [](const auto& info) { return std::string(info.param.name); });

// The load rules' cases, set up in a real database. A value of another kind with bytes has no
// SQLite type to stand for it.
std::vector<test::LoadCase> DatabaseLoadCases() {
    std::vector<test::LoadCase> cases;
    for (const test::LoadCase& loadCase : test::SharedLoadCases()) {
        if (!loadCase.odd || loadCase.odd->type != ValueType::Other) {
            cases.push_back(loadCase);
        }
    }
    cases.push_back(
        {"NullCopiesNothing", true, {}, test::OddValue{4, ValueType::Other, 0}, "SSSSPSSSSS"});
    return cases;
}

class SqliteStoreLoad : public SqliteStoreTest,
                        public testing::WithParamInterface<test::LoadCase> {};

TEST_P(SqliteStoreLoad, KeepsWhatTheRulesKeep) {
    const test::LoadCase& loadCase = GetParam();
    test::ArrangeLoadCase(loadCase, place);
    const std::string before = place.Contents();
    SqliteStore store(place.Where());
    test::ExpectLoaded(loadCase, store);
    EXPECT_EQ(place.Contents(), before) << "loading changed the folder";
}

INSTANTIATE_TEST_SUITE_P(SqliteStore, SqliteStoreLoad, testing::ValuesIn(DatabaseLoadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that is not a sound database: loading takes what the rules can read, and the next save
// moves the file aside, bytes intact, and writes a whole table beside it.
struct DamagedFile {
    const char* name;
    std::function<std::string(const std::string& whole)> contents; // from a whole saved file
    const char* expected;
    bool movedAside;
};

std::string Garbage(std::size_t size) {
    std::mt19937 random(20240611);
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// The bytes of a whole saved file, with `count` bytes from `offset` on overwritten.
std::string Overwritten(std::string whole, std::size_t offset, std::size_t count) {
    for (std::size_t i = offset; i < offset + count && i < whole.size(); ++i) {
        whole[i] = static_cast<char>(0x5A);
    }
    return whole;
}

const DamagedFile DamagedFiles[] = {
    {"EmptyFile", [](const std::string&) { return std::string(); }, "OOOOOOOOOO", false},
    {"Garbage", [](const std::string&) { return Garbage(4096); }, "OOOOOOOOOO", true},
    {"CutShort", [](const std::string& whole) { return whole.substr(0, 5000); }, "OOOOOOOOOO",
     true},
    {"HeaderBroken", [](const std::string& whole) { return Overwritten(whole, 0, 16); },
     "OOOOOOOOOO", true},
    {"TablePageBroken", [](const std::string& whole) { return Overwritten(whole, 4096, 64); },
     "OOOOOOOOOO", true},
    {"IniText", [](const std::string&) { return EscapedIni(test::StoredTable); }, "OOOOOOOOOO",
     true},
};

void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

class SqliteStoreDamaged : public SqliteStoreTest,
                           public testing::WithParamInterface<DamagedFile> {};

TEST_P(SqliteStoreDamaged, LoadsWhatIsReadableAndSaveMovesItAside) {
    Save(test::OldTable);
    const std::string damaged = GetParam().contents(place.Raw());
    place.WriteRaw(damaged);
    const std::string aside = place.File() + ".damaged";
    test::ScratchFolder::WriteFile(aside, "an older damaged file");
    ExpectEntries(LoadOverOld(), GetParam().expected);

    Save(test::StoredTable);
    ExpectEntries(LoadOverOld(), "SSSSSSSSSS");
    // Every damaged copy is kept, the new one under the first free name.
    EXPECT_EQ(test::ScratchFolder::ReadFile(aside), "an older damaged file");
    EXPECT_EQ(std::filesystem::exists(aside + "-2"), GetParam().movedAside);
    if (GetParam().movedAside) {
        EXPECT_EQ(test::ScratchFolder::ReadFile(aside + "-2"), damaged);
    }
}

// Whatever stands at the damaged copy's name stays as it is and never stops the save.
TEST_F(SqliteStoreTest, AnythingAtTheDamagedCopysNameIsPassedOver) {
    const std::pair<const char*, std::function<void(const std::string&)>> blockers[] = {
        {"folder", [](const std::string& at) { std::filesystem::create_directory(at); }},
        {"pipe", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"link",
         [this](const std::string& at) {
             test::ScratchFolder::WriteFile(place.Scratch().Path("victim"), "the player's");
             std::filesystem::create_symlink(place.Scratch().Path("victim"), at);
         }},
        {"dangling link",
         [](const std::string& at) { std::filesystem::create_symlink("/nowhere/at/all", at); }},
    };
    for (const auto& [name, block] : blockers) {
        SCOPED_TRACE(name);
        const std::string aside = place.File() + ".damaged";
        std::filesystem::remove_all(aside);
        std::filesystem::remove_all(aside + "-2");
        block(aside);
        const auto kind = std::filesystem::symlink_status(aside).type();
        const std::string garbage = Garbage(4096);
        place.WriteRaw(garbage);

        Save(test::StoredTable);
        ExpectEntries(LoadOverOld(), "SSSSSSSSSS");
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), kind);
        EXPECT_EQ(test::ScratchFolder::ReadFile(aside + "-2"), garbage);
    }
    EXPECT_EQ(test::ScratchFolder::ReadFile(place.Scratch().Path("victim")), "the player's");
}

INSTANTIATE_TEST_SUITE_P(SqliteStore, SqliteStoreDamaged, testing::ValuesIn(DamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps this process from writing a byte to any file, as a full disk would; unlike folder
// permissions, it holds for root too.
class NoFileWrites {
public:
    NoFileWrites() {
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NoFileWrites() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    NoFileWrites(const NoFileWrites&) = delete;
    NoFileWrites& operator=(const NoFileWrites&) = delete;

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

TEST_F(SqliteStoreTest, FailedWriteLeavesTheOldTable) {
    Save(test::OldTable);
    const std::string before = place.Contents();
    {
        SqliteStore store(place.Where());
        const NoFileWrites noWrites;
        SaveHighScores(test::StoredTable, store);
        EXPECT_FALSE(store.Saved());
    }
    EXPECT_EQ(place.Contents(), before);

    // Nothing stale stands in the way of the next save.
    Save(test::StoredTable);
    ExpectEntries(LoadOverOld(), "SSSSSSSSSS");
}

TEST_F(SqliteStoreTest, IniTableMovesOverOnce) {
    const std::string ini = EscapedIni(test::StoredTable);
    test::ScratchFolder::WriteFile(Ini(), ini);
    ExpectEntries(LoadOverOld(), "SSSSSSSSSS");
    EXPECT_EQ(place.Values()[9], test::ValueBytes(9, HighScoreEntrySize)) << "not in the database";

    // From now on the database holds the table; the INI file is never read or written again.
    test::ScratchFolder::WriteFile(Ini(), EscapedIni(test::OldTable));
    ExpectEntries(LoadOverOld(), "SSSSSSSSSS");
    Save(test::OldTable);
    EXPECT_EQ(test::ScratchFolder::ReadFile(Ini()), EscapedIni(test::OldTable));
}

TEST_F(SqliteStoreTest, IniTextStopsTheLoadAfterMovingOver) {
    std::string ini = EscapedIni(test::StoredTable);
    const std::size_t value = ini.find("hs3=") + 4;
    ini.replace(value, ini.find('\n', value) - value, "some text");
    test::ScratchFolder::WriteFile(Ini(), ini);
    for (int start = 0; start < 2; ++start) {
        ExpectEntries(LoadOverOld(), "SSSOOOOOOO"); // from the INI file, then from the database
    }
    EXPECT_FALSE(place.Values()[3]) << "hs3 is no BLOB";
    EXPECT_EQ(place.Values()[4], test::ValueBytes(4, HighScoreEntrySize));
}

TEST_F(SqliteStoreTest, IniIsIgnoredBesideADatabase) {
    Save(test::OldTable);
    test::ScratchFolder::WriteFile(Ini(), EscapedIni(test::StoredTable));
    ExpectEntries(LoadOverOld(), "OOOOOOOOOO");
}

} // namespace
} // namespace kalvera
