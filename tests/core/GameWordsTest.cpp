// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingFrontend.h"

#include "core/GameWords.h"

#include <gtest/gtest.h>

namespace kalvera::test {
namespace {

using Words = std::vector<std::string>;

// What a screen reader hears through a game: its start, a pause and resume by key and by menu,
// nothing for moves, drops and ticks, and the end with the score the status line then shows.
TEST(GameWords, AnnouncesStartPauseResumeAndEndOnly) {
    CoreRig rig;
    rig.Core.FormCreate();
    rig.Core.ActivationChanged(true);
    EXPECT_EQ(rig.Front.Said, Words{});
    EXPECT_EQ(rig.Front.Described,
              Words{"No game yet. Space starts a new game, Esc opens the menu."});

    rig.Core.FormKeyDown(KeyEnter); // pausing before any game is no game paused
    rig.Core.FormKeyDown(KeyEnter);
    rig.Core.FormKeyDown(KeySpace);
    rig.Core.FormKeyDown(KeyLeft);
    rig.Core.FormKeyDown(KeyUp);
    for (int i = 0; i < 200; ++i)
        rig.Tick();
    rig.Core.FormKeyDown(KeyEnter);
    rig.Core.FormKeyDown(KeyLeft); // a key while paused says nothing more
    rig.Core.FormKeyDown(KeyEnter);
    rig.Core.MenuClick(MenuItem::Pause1);
    rig.Core.MenuClick(MenuItem::Pause1);
    rig.PlayToTheEnd();
    EXPECT_EQ(rig.Front.Said,
              (Words{"New game started.", "Game paused.", "Game resumed.", "Game paused.",
                     "Game resumed.", "Game over. Final score 77."}));
    EXPECT_EQ(rig.Front.Described.back(), "Game over. Final score 77. Space starts a new game.");
}

// Every way to start a game is heard: Space after a game's end, F2 and the menu also over a
// paused game, which is then neither resumed nor ended aloud.
TEST(GameWords, AnnouncesEveryNewGame) {
    struct Case {
        const char* What;
        bool OverAPausedGame; // otherwise after a game's end, its name dialog cancelled
        void (*Start)(Thoofd&);
    };
    const Case cases[] = {
        {"Space", false, [](Thoofd& c) { c.FormKeyDown(KeySpace); }},
        {"F2", true, [](Thoofd& c) { c.FormKeyDown(KeyF2); }},
        {"the menu", true, [](Thoofd& c) { c.MenuClick(MenuItem::Newgame1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CoreRig rig;
        rig.Front.Names = {{false, ""}};
        rig.Start();
        if (c.OverAPausedGame)
            rig.Core.FormKeyDown(KeyEnter);
        else
            rig.PlayToTheEnd();
        rig.Front.Said.clear();
        c.Start(rig.Core);
        EXPECT_EQ(rig.Front.Said, Words{"New game started."});
        EXPECT_EQ(rig.Front.Described.back(), "Game in play. Score 0, lines 0, width 11.");
    }
}

// The description follows the figures and the pause, and is sent only when its words change.
TEST(GameWords, DescribesTheViewOnlyWhenItsWordsChange) {
    CoreRig rig;
    rig.Start();
    rig.Front.Described.clear();
    for (int i = 0; i < 100; ++i)
        rig.Tick(); // the piece falls; nothing the words tell changes
    rig.Core.FormKeyDown(KeyLeft);
    EXPECT_EQ(rig.Front.Described, Words{});
    rig.Core.FormKeyDown(KeyCtrl);
    rig.Core.FormKeyDown(KeyEnter);
    EXPECT_EQ(rig.Front.Described,
              (Words{"Game in play. Score 11, lines 0, width 11.",
                     "Game paused. Score 11, lines 0, width 11. Enter resumes."}));
}

// A game that ends under a tick is heard too, before the name dialog takes the focus, and a new
// high score names its place in the table.
TEST(GameWords, AnnouncesTheEndBeforeTheDialogAndTheNewPlace) {
    // Notes what was last said as each dialog is asked for.
    struct Probe final : RecordingFrontend {
        void AskName(int32_t score, const std::string& name) override {
            Calls.push_back("said before asking: " + Said.back());
            RecordingFrontend::AskName(score, name);
        }
        void ShowHighScores(const HighScoreRows& r, int32_t s) override {
            Calls.push_back("said before the table: " + Said.back());
            RecordingFrontend::ShowHighScores(r, s);
        }
    };
    ScriptedRandom random;
    random.PushRepeated(6, 100000);
    FakeStore store;
    Probe inner;
    Thoofd core(random, store, inner);
    inner.Core = &core;
    inner.Names = {{true, "Ann"}};
    core.FormCreate();
    core.ActivationChanged(true);
    core.FormKeyDown(KeySpace);
    core.FormKeyDown(KeyCtrl);
    int64_t now = 0;
    while (core.State().Running) {
        now += TickPeriod;
        core.Timer1Timer(now, true);
    }
    std::vector<std::string> said;
    for (const std::string& call : inner.Calls)
        if (call.starts_with("said"))
            said.push_back(call);
    EXPECT_EQ(said, (Words{"said before asking: Game over. Final score " +
                               std::to_string(core.State().Score) + ".",
                           "said before the table: New high score, place 1 in the table."}));
}

} // namespace
} // namespace kalvera::test
