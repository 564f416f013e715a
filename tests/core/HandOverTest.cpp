// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingFrontend.h"

#include "scores/Entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace kalvera::test {
namespace {

using Calls = std::vector<std::string>;

// Scores 700 .. 100 and then 60 .. 0 below: a game ending at 66 takes place 7.
HighScoreTable StoredTable() {
    HighScoreTable table = MakeTable("old", 700);
    table.Entries[7] = MakeEntry("low", 7, 60);
    table.Entries[8] = MakeEntry("low", 8, 30);
    table.Entries[9] = MakeEntry("low", 9, 0);
    return table;
}

void Store(FakeStore& store, const HighScoreTable& table) {
    SaveHighScores(table, store);
}

HighScoreTable Reloaded(FakeStore& store) {
    HighScoreTable table;
    LoadHighScores(table, store);
    return table;
}

// The end of a game ended by a Ctrl drop, whose bonus of 11 is not part of the score offered
// or stored. The player sees the game-over caption painted, then the name dialog, then the
// table with the new row selected, then the key's own repaint and status.
TEST(HandOver, RecordsOnlyAQualifyingScoreConfirmedWithOk) {
    struct Case {
        const char* What;
        int32_t Lowest;                  // the stored table's tenth score
        std::vector<NameAnswer> Answers; // Cancel and the close box both answer not-Ok
        Calls Dialogs;
        bool Recorded;
    };
    const Case cases[] = {
        {"Ok", 0, {{true, "Ann"}}, {"ask 66 ", "table 7"}, true},
        {"Ok with an empty name", 0, {{true, ""}}, {"ask 66 ", "table 7"}, true},
        {"Cancel or the close box", 0, {{false, "Ann"}}, {"ask 66 "}, false},
        {"a score equal to the tenth", 66, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CoreRig rig;
        HighScoreTable stored = StoredTable();
        stored.Entries[9].score = c.Lowest;
        Store(rig.Store, stored);
        rig.Front.Names = c.Answers;
        rig.Start();
        rig.Store.Writes.clear();

        rig.PlayToTheEnd();
        Calls calls = rig.Front.Take();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("timer"); });
        Calls dialogs;
        for (const std::string& call : calls)
            if (call.starts_with("ask") || call.starts_with("table"))
                dialogs.push_back(call);
        EXPECT_EQ(dialogs, c.Dialogs);
        // The caption is on screen before any dialog; the key's repaint and status come last.
        const auto caption = std::find(calls.begin(), calls.end(), "paint");
        ASSERT_NE(caption, calls.end());
        if (!c.Dialogs.empty()) {
            EXPECT_LT(caption - calls.begin(),
                      std::find(calls.begin(), calls.end(), c.Dialogs[0]) - calls.begin());
        }
        EXPECT_EQ(Calls(calls.end() - 2, calls.end()),
                  (Calls{"paint", "status Score:77 Lines:0 Width:11"}));

        HighScoreTable expected = stored;
        if (c.Recorded) {
            HighScoreEntry entry;
            SetEntryName(entry, c.Answers[0].Name);
            entry.score = 66;
            entry.width = 11;
            entry.pieces = 8;
            InsertHighScore(expected, entry);
            EXPECT_EQ(rig.Front.Rows[7][1], c.Answers[0].Name);
            EXPECT_EQ(rig.Front.Rows[7][2], "66");
        } else {
            EXPECT_TRUE(rig.Store.Writes.empty());
        }
        EXPECT_EQ(rig.Core.HighScores(), expected);
        EXPECT_EQ(Reloaded(rig.Store), expected);
    }
}

// The edit box keeps what was typed, whatever the button: the next game offers it again.
TEST(HandOver, OffersTheLastTypedNameAgain) {
    CoreRig rig;
    rig.Front.Names = {{false, "Bea"}, {true, "Cy"}, {false, ""}};
    rig.Start();
    Calls asked;
    for (int32_t game = 0; game < 3; ++game) {
        rig.Core.FormKeyDown(KeyF2);
        rig.PlayToTheEnd();
        for (const std::string& call : rig.Front.Take())
            if (call.starts_with("ask"))
                asked.push_back(call);
    }
    EXPECT_EQ(asked, (Calls{"ask 66 ", "ask 66 Bea", "ask 66 Cy"}));
}

// A front end whose dialogs answer later: the rule has long returned, nothing moves while a
// dialog is up, and the table follows the name.
TEST(HandOver, WaitsForDialogsThatAnswerLater) {
    CoreRig rig;
    rig.Front.CloseTable = false;
    rig.Start();
    rig.PlayToTheEnd();
    rig.Front.Take();

    rig.Core.FormKeyDown(KeySpace); // would start a new game
    rig.Tick();
    rig.Core.HighScoresClosed(); // not the dialog that is up
    EXPECT_EQ(rig.Front.Take(), Calls{});
    EXPECT_FALSE(rig.Core.State().Running);

    rig.Core.NameEntered(true, "Dee");
    EXPECT_EQ(rig.Front.Take(), Calls{"table 0"});
    EXPECT_EQ(EntryName(rig.Core.HighScores().Entries[0]), "Dee");
    rig.Core.NameEntered(true, "again"); // a stray second answer records nothing
    EXPECT_EQ(EntryName(rig.Core.HighScores().Entries[1]), "");

    rig.Core.HighScoresClosed();
    rig.Core.FormKeyDown(KeySpace);
    EXPECT_TRUE(rig.Core.State().Running);
}

// A game ended by a tick hands over once the tick has returned, as a key does.
TEST(HandOver, FollowsAGameEndedByATick) {
    CoreRig rig;
    rig.Front.Names = {{true, "Eve"}};
    rig.Start();
    rig.Core.FormKeyDown(KeyCtrl);
    while (rig.Core.State().Running)
        rig.Tick();
    Calls dialogs;
    for (const std::string& call : rig.Front.Take())
        if (call.starts_with("ask") || call.starts_with("table"))
            dialogs.push_back(call);
    // One drop's 11, then the pieces fall by themselves.
    EXPECT_EQ(dialogs, (Calls{"ask 11 ", "table 0"}));
}

// Two copies of the game over one store, both ending a game at 66: neither loses the other's
// score, whichever dialog comes first, and a score that the other game's entry pushed out of the
// table as it is stored now gets no dialog.
TEST(HandOver, TwoGamesKeepEachOthersScores) {
    struct Case {
        const char* What;
        std::array<int32_t, 3> Lowest; // the stored table's last three scores
        bool SecondAskedFirst;         // the second's name dialog is up while the first records
        Calls SecondDialogs;           // what the second game shows
        std::vector<std::string> Last; // the stored names from place 7 on
    };
    const Case cases[] = {
        {"one after the other",
         {60, 40, 0},
         false,
         {"ask 66 ", "table 8"},
         {"Alpha", "Bravo", "low 7"}},
        {"while the dialog is up",
         {60, 40, 0},
         true,
         {"ask 66 ", "table 8"},
         {"Alpha", "Bravo", "low 7"}},
        {"pushed out by the first", {70, 66, 0}, false, {}, {"low 7", "low 8", "Alpha"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CoreRig first;
        HighScoreTable stored = StoredTable();
        for (std::size_t i = 0; i < 3; ++i)
            stored.Entries[7 + i].score = c.Lowest[i];
        Store(first.Store, stored);
        CoreRig second(&first.Store);
        first.Front.Names = {{true, "Alpha"}};
        first.Start();
        second.Start();

        if (c.SecondAskedFirst) {
            second.PlayToTheEnd(); // no answer yet: the dialog stays up
            first.PlayToTheEnd();
            second.Core.NameEntered(true, "Bravo");
        } else {
            second.Front.Names = {{true, "Bravo"}};
            first.PlayToTheEnd();
            second.PlayToTheEnd();
        }
        Calls dialogs;
        for (const std::string& call : second.Front.Take())
            if (call.starts_with("ask") || call.starts_with("table"))
                dialogs.push_back(call);
        EXPECT_EQ(dialogs, c.SecondDialogs);

        const HighScoreTable reloaded = Reloaded(first.Store);
        std::vector<std::string> last;
        for (std::size_t i = 7; i < HighScoreCount; ++i)
            last.push_back(EntryName(reloaded.Entries[i]));
        EXPECT_EQ(last, c.Last);
        EXPECT_EQ(second.Core.HighScores(), reloaded);
    }
}

// "View high scores..." lists the table as it is stored now, with another game's new entry.
TEST(HandOver, ViewerShowsTheStoredTable) {
    CoreRig first;
    CoreRig second(&first.Store);
    first.Front.Names = {{true, "Alpha"}};
    first.Start();
    second.Start();
    first.PlayToTheEnd();
    second.Core.MenuClick(MenuItem::Viewhighscores1);
    EXPECT_EQ(second.Front.Rows[0][1], "Alpha");
}

// Told that the stored table changed, the table in memory follows it; a store that cannot be
// read leaves it as it is.
TEST(HandOver, TableFollowsTheStore) {
    CoreRig rig;
    rig.Start();
    Store(rig.Store, StoredTable());
    rig.Core.StoreChanged();
    EXPECT_EQ(rig.Core.HighScores(), StoredTable());
    rig.Store.KeyExists = false;
    rig.Core.StoreChanged();
    EXPECT_EQ(rig.Core.HighScores(), StoredTable());
}

} // namespace
} // namespace kalvera::test
