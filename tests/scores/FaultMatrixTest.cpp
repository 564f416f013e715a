// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The store's faults, one table, run on the platform's real store: the SQLite database on Linux,
// the registry on Windows (and under Wine). For each, the game starts and loads the table, ends
// a game with a new best score and saves; nothing is thrown, the table in memory holds what the
// load rules and the new entry make it, and what is stored afterwards holds no torn value.
#include "Entries.h"
#include "FaultSaver.h"
#include "LoadCases.h"

#ifdef _WIN32
#include "RegistryPlace.h"
#else
#include "FilePlace.h"
#endif
#include "Savers.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kalvera {
namespace {

#ifdef _WIN32
using Place = test::RegistryPlace;
#else
using Place = test::FilePlace;
#endif

using Value = std::optional<std::vector<uint8_t>>;

// What the game does after loading.
enum class Act {
    Save,            // ends a game with a new best score and saves
    SaveFailingFrom, // the same, through a store whose writes fail from `failingWrite` on
    TwoSavers,       // two other processes each save 100 different tables at the same time
};

// What the store holds afterwards.
enum class After {
    NewTable,    // the saved table, whole
    Unchanged,   // exactly what was there before the save
    NextLoadNew, // the saved table once a load has finished the save cut short
    OneSaver,    // every value a whole entry of one of the savers' tables
};

struct Fault {
    test::LoadCase load; // the store's values, and what loading them leaves in the table
    std::function<void(Place&)> damage;
    Act act;
    After after;
    int failingWrite = 0; // the first entry written that fails, counting from 1
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.load.name;
}

// The real store, with every write of an entry from the `failing`-th on failing before it
// reaches it.
#ifdef _WIN32
class FailingFrom final : public RegistryStore {
public:
    FailingFrom(const std::string& where, int failing) : RegistryStore(where), failing(failing) {}

protected:
    bool WriteEntry(HKEY key, std::size_t index, const HighScoreBytes& bytes) override {
        return ++writes < failing && RegistryStore::WriteEntry(key, index, bytes);
    }
#else
class FailingFrom final : public SqliteStore {
public:
    FailingFrom(const std::string& where, int failing) : SqliteStore(where), failing(failing) {}

protected:
    bool WriteEntry(std::size_t index, const HighScoreBytes& bytes) override {
        return ++writes < failing && SqliteStore::WriteEntry(index, bytes);
    }
#endif

private:
    int failing;
    int writes = 0;
};

std::vector<uint8_t> Whole(const HighScoreEntry& entry) {
    const HighScoreBytes bytes = EntryToBytes(entry);
    return {bytes.begin(), bytes.end()};
}

// Starts the saver processes and waits for them; true when both saved every table.
bool RunSavers(const std::string& where, const std::vector<std::string>& tags);

const std::vector<std::string> SaverTags = {"first", "second"};

// Which of the savers' tables entry i of `value` comes from, as "tag round"; empty when none.
std::string SaverOf(const Value& value, std::size_t i) {
    for (const std::string& tag : SaverTags) {
        for (int round = 0; round < test::SaverRounds; ++round) {
            if (value && *value == Whole(test::SaverTable(tag, round).Entries[i])) {
                return tag + " " + std::to_string(round);
            }
        }
    }
    return {};
}

void ExpectAfter(After after, const Place& place, const HighScoreTable& saved,
                 const std::string& before) {
    if (after == After::NextLoadNew) {
        HighScoreTable loaded;
        LoadHighScores(loaded, *place.Store());
        EXPECT_TRUE(loaded == saved) << "loaded entry 0 " << EntryName(loaded.Entries[0]);
    }
    const std::array<Value, HighScoreCount> values = place.Values();
    switch (after) {
    case After::NewTable:
    case After::NextLoadNew:
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            EXPECT_EQ(values[i], Whole(saved.Entries[i])) << "hs" << i;
        }
        break;
    case After::Unchanged:
        EXPECT_TRUE(place.Contents() == before) << "was\n" << before << "is\n" << place.Contents();
        break;
    case After::OneSaver: {
        std::vector<std::string> savers;
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            savers.push_back(SaverOf(values[i], i));
            EXPECT_FALSE(savers.back().empty()) << "hs" << i << " is no saver's entry";
        }
        // A save is written whole under the store's lock: all ten values come from one save.
        for (std::size_t i = 1; i < HighScoreCount; ++i) {
            EXPECT_EQ(savers[i], savers[0]) << "hs" << i << " comes from another save";
        }
        break;
    }
    }
}

// Where a load of the case's values stops: at an odd value that is text, a number or too long.
std::size_t LoadStopOf(const test::LoadCase& load) {
    const bool stops =
        load.odd &&
        (load.odd->type == ValueType::String || load.odd->type == ValueType::ExpandString ||
         load.odd->type == ValueType::Dword || load.odd->size > HighScoreEntrySize);
    return stops ? load.odd->index : HighScoreCount;
}

class FaultMatrix : public testing::TestWithParam<Fault> {
protected:
    Place place;
};

TEST_P(FaultMatrix, GameGoesOnAndStoreStaysWhole) {
    const Fault& fault = GetParam();
    test::ArrangeLoadCase(fault.load, place);
    if (fault.damage) {
        fault.damage(place);
    }
    const std::unique_ptr<HighScoreStore> store = place.Store();

    // Start-up: the load keeps what the load rules keep.
    test::ExpectLoaded(fault.load, *store);
    HighScoreTable table = test::OldTable;
    EXPECT_NO_THROW(LoadHighScores(table, *store));
    const std::string before = place.Contents();
    std::array<std::optional<std::string>, HighScoreCount> valuesBefore;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        valuesBefore[i] = place.ValueAt(i, false);
    }

    if (fault.act == Act::TwoSavers) {
        EXPECT_TRUE(RunSavers(place.Where(), SaverTags));
    } else {
        // A game ends with a new best score; the table in memory keeps it, whatever the store does.
        const HighScoreEntry best = test::MakeEntry("new", 0, 9000);
        ASSERT_TRUE(Qualifies(table, best.score));
        InsertHighScore(table, best);
        const HighScoreTable inMemory = table;
        FailingFrom failing(place.Where(), fault.failingWrite);
        HighScoreStore& target = fault.act == Act::Save ? *store : failing;
        EXPECT_NO_THROW(SaveHighScores(table, target));
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            EXPECT_TRUE(test::SameBytes(table.Entries[i], inMemory.Entries[i])) << "entry " << i;
        }
        EXPECT_TRUE(test::SameBytes(table.Entries[0], best));
    }
    ExpectAfter(fault.after, place, table, before);
    // No save destroys what the load did not take: from the value it stopped at on, every value
    // there was is kept aside as it was.
    if (fault.after == After::NewTable || fault.after == After::NextLoadNew) {
        for (std::size_t i = LoadStopOf(fault.load); i < HighScoreCount; ++i) {
            EXPECT_EQ(place.ValueAt(i, true), valuesBefore[i]) << "hs" << i << " kept aside";
        }
    }
}

const std::vector<std::size_t> AllValues = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Each case's load expectation per entry: S the stored entry, O the old one kept, P the odd
// value's bytes over the start of the old one.
const Fault Faults[] = {
    {{"StoreMissing", false, {}, std::nullopt, "OOOOOOOOOO"}, {}, Act::Save, After::NewTable},
    {{"KeyWithoutValues", true, AllValues, std::nullopt, "OOOOOOOOOO"},
     [](Place& place) { place.CreateKey(); },
     Act::Save,
     After::NewTable},
    {{"SomeValuesMissing", true, {0, 4, 9}, std::nullopt, "OSSSOSSSSO"},
     {},
     Act::Save,
     After::NewTable},
    {{"TextValue", true, {}, test::OddValue{3, ValueType::String, 8}, "SSSOOOOOOO"},
     {},
     Act::Save,
     After::NewTable},
    {{"NumberValue", true, {}, test::OddValue{3, ValueType::Dword, 4}, "SSSOOOOOOO"},
     {},
     Act::Save,
     After::NewTable},
    {{"LongValue277", true, {}, test::OddValue{3, ValueType::Binary, 277}, "SSSOOOOOOO"},
     {},
     Act::Save,
     After::NewTable},
    {{"ShortValue10", true, {}, test::OddValue{3, ValueType::Binary, 10}, "SSSPSSSSSS"},
     {},
     Act::Save,
     After::NewTable},
    {{"TwoProcessesSaving", false, {}, std::nullopt, "OOOOOOOOOO"},
     {},
     Act::TwoSavers,
     After::OneSaver},
#ifdef _WIN32
    {{"ExpandTextValue", true, {}, test::OddValue{3, ValueType::ExpandString, 8}, "SSSOOOOOOO"},
     {},
     Act::Save,
     After::NewTable},
    {{"OtherTypeValue", true, {}, test::OddValue{3, ValueType::Other, 276}, "SSSSSSSSSS"},
     {},
     Act::Save,
     After::NewTable},
    {{"KeyCannotBeCreated", false, {}, std::nullopt, "OOOOOOOOOO"},
     [](Place& place) { place.MakeParentVolatile(); },
     Act::Save,
     After::Unchanged},
    // The whole new table goes beside the old one before any of its values: a failure there
    // leaves the old table, one among the table's own values is finished by the next load.
    {{"WritesFailFromThird", true, {}, std::nullopt, "SSSSSSSSSS"},
     {},
     Act::SaveFailingFrom,
     After::Unchanged,
     3},
    {{"WritesFailFromThirdOfTable", true, {}, std::nullopt, "SSSSSSSSSS"},
     {},
     Act::SaveFailingFrom,
     After::NextLoadNew,
     static_cast<int>(HighScoreCount) + 3},
#else
    // A damaged database is moved aside by the save, which writes a fresh one.
    {{"GarbageFile", true, {}, std::nullopt, "OOOOOOOOOO"},
     [](Place& place) {
         std::mt19937 random(276);
         std::string garbage;
         for (int i = 0; i < 4096; ++i) {
             garbage += static_cast<char>(random());
         }
         place.WriteRaw(garbage);
     },
     Act::Save,
     After::NewTable},
    {{"DatabaseCutShort", true, {}, std::nullopt, "OOOOOOOOOO"},
     [](Place& place) { place.WriteRaw(place.Raw().substr(0, 4096 + 1000)); },
     Act::Save,
     After::NewTable},
    {{"FolderNotWritable", false, {}, std::nullopt, "OOOOOOOOOO"},
     [](Place& place) { place.PutFolderUnderFile(); },
     Act::Save,
     After::Unchanged},
    {{"PathTakenByFolder", false, {}, std::nullopt, "OOOOOOOOOO"},
     [](Place& place) { place.PutFolderAtPath(); },
     Act::Save,
     After::Unchanged},
    // One transaction: a save that fails keeps the last whole table.
    {{"WritesFailFromThird", true, {}, std::nullopt, "SSSSSSSSSS"},
     {},
     Act::SaveFailingFrom,
     After::Unchanged,
     3},
#endif
};

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(Registry, FaultMatrix, testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.load.name); });
#else
INSTANTIATE_TEST_SUITE_P(Database, FaultMatrix, testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.load.name); });
#endif

bool RunSavers(const std::string& where, const std::vector<std::string>& tags) {
    std::vector<std::vector<std::string>> arguments;
    for (const std::string& tag : tags) {
        arguments.push_back({where, tag});
    }
    return test::RunSavers(arguments);
}

} // namespace
} // namespace kalvera
