// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Session.h"

#include "Player.h"

#include "game/Pieces.h"

#include <algorithm>

namespace kalvera::soak {

int32_t SoakRandom::Random(int32_t n) {
    // `n` must be at least 1; the result lies in 0 to n-1 and is recorded in Drawn so Step can
    // write it into the script.
    const int32_t v = std::uniform_int_distribution<int32_t>(0, n - 1)(engine);
    Drawn.push_back(v);
    return v;
}

// One seed feeds two engines: `choose` makes the session's decisions and `random` serves the game,
// so each stream is fixed by the seed alone.
Session::Session(uint64_t seed) : choose(seed), random(seed ^ 0x9E3779B97F4A7C15u) {
    // Every qualifying game is entered, so the table fills and reorders.
    window.Name = "soak";
    // Every paint is checked as it happens; failures collect in `shown.Broken`, which Step returns
    // after the command finishes.
    window.Painted = [this](const ViewCells& view) { shown.Painted(view, window.State()); };
}

int32_t Session::Uniform(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(choose);
}

bool Session::Chance(double p) {
    return std::bernoulli_distribution(p)(choose);
}

void Session::PushTicks(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        pending.push_back({Command::Kind::Tick});
}

void Session::PushKey(int32_t code, int32_t times) {
    for (int32_t i = 0; i < times; ++i)
        pending.push_back({Command::Kind::Key, code});
}

Command Session::RandomSetting() {
    const auto index = static_cast<int32_t>(Uniform(0, SettingTable.size() - 1));
    const SettingRange& range = SettingTable[static_cast<std::size_t>(index)].Range;
    // The bounds come up often: they are where ranges go wrong.
    const int32_t pick = Uniform(0, 4);
    // Pick 0 gives the minimum, 1 the maximum, and 2 to 4 a uniform value, so each bound comes up
    // in one draw out of five.
    const int32_t value = pick == 0   ? range.Minimum
                          : pick == 1 ? range.Maximum
                                      : Uniform(range.Minimum, range.Maximum);
    return {Command::Kind::Set, index, value};
}

void Session::Plan() {
    planned = false;
    // Once past its piece limit, a player's game turns to chaos for good; only the next new game
    // draws the style again.
    if (style == Style::Player && State().PieceCount > pieceLimit)
        style = Style::Chaos; // let the long game end
    // Even a player's game takes a random chaos command in about 2% of plans.
    if (style == Style::Chaos || Chance(0.02))
        PlanChaos();
    else
        PlanPlayer();
}

void Session::PlanChaos() {
    // A roll of 0–44 presses a key (45%), 45–87 runs ticks (43%), 88–97 changes a setting (10%)
    // and 98–99 clicks a menu item (2%).
    const int32_t roll = Uniform(0, 99);
    if (roll < 45) {
        int32_t total = 0;
        for (const Key& key : Keys)
            total += key.Weight;
        // Weighted pick: the weights of Keys sum to 91, so `pick` lies in 0 to 90 and each weight
        // is subtracted in turn. A pick of 5 passes Enter (weight 4), leaving 1, which falls
        // within Shift's weight of 8.
        int32_t pick = Uniform(0, total - 1);
        for (const Key& key : Keys) {
            if (pick < key.Weight) {
                // The code-0 entry becomes any code from 0 to 255.
                PushKey(key.Code == 0 ? Uniform(0, 255) : key.Code);
                break;
            }
            pick -= key.Weight;
        }
    } else if (roll < 88) {
        const int32_t scale = Uniform(0, 9);
        // A scale of 0–4 gives 1–10 ticks, 5–8 gives 10–100 and 9 gives 100–1000.
        PushTicks(scale < 5 ? Uniform(1, 10) : scale < 9 ? Uniform(10, 100) : Uniform(100, 1000));
    } else if (roll < 98) {
        pending.push_back(RandomSetting());
    } else {
        // Menu item 0 (new game) comes up 30% of the time; pause takes the rest.
        pending.push_back({Command::Kind::Menu, Chance(0.3) ? 0 : 1});
    }
}

void Session::PlanPlayer() {
    const GameState& s = State();
    if (s.Paused) {
        // Look around the cylinder now and then before going on.
        if (Chance(0.5))
            PushKey(Chance(0.5) ? KeyLeft : KeyRight, Uniform(1, 3));
        PushKey(KeyEnter);
        return;
    }
    if (!s.Running) {
        if (Chance(0.3))
            PushKey(Chance(0.5) ? KeyLeft : KeyRight, Uniform(1, s.Width));
        if (Chance(0.01)) {
            pending.push_back(RandomSetting());
            return;
        }
        // Space, F2 and the new-game menu item each get a third, and StartsNewGame accepts all
        // three here because no game is running and none is paused.
        const int32_t how = Uniform(0, 2);
        if (how == 2)
            pending.push_back({Command::Kind::Menu, 0});
        else
            PushKey(how == 0 ? KeySpace : KeyF2);
        return;
    }
    if (Chance(0.005)) {
        pending.push_back(RandomSetting());
        return;
    }
    PlanPlacement();
}

void Session::PlanPlacement() {
    const GameState& s = State();
    const std::optional<Placement> target = BestPlacement(s);
    if (!target) {
        PushKey(KeyCtrl);
        return;
    }
    // Gravity keeps working between the keys now and then.
    const auto then = [this](int32_t code) {
        PushKey(code);
        if (Chance(0.2))
            PushTicks(Uniform(1, 3));
    };
    const int32_t turns = RotationCount[static_cast<std::size_t>(s.PieceType)];
    // Counts each Up as one step forward modulo `turns`; with 4 turns, going from rotation 3 to 1
    // takes (1 - 3 + 4) % 4 = 2 presses.
    const int32_t upPresses = turns == 0 ? 0 : (target->Rotation - s.Rotation + turns) % turns;
    for (int32_t i = 0; i < upPresses; ++i)
        then(KeyUp);
    // The shorter way round the cylinder.
    int32_t shift = WrapColumn(target->Column - (s.ViewColumn + s.PieceX), s.Width);
    // With Width 12, a pivot at 10 and a target of 1, WrapColumn gives 3, so three Right presses.
    // With a pivot at 1 and a target of 10 it gives 9, which exceeds 6 and becomes -3, so three
    // Left presses.
    if (shift > s.Width / 2)
        shift -= s.Width;
    for (int32_t i = 0; i < std::abs(shift); ++i)
        then(shift > 0 ? KeyRight : KeyLeft);
    if (Chance(0.05)) {
        // Down among the blocks, paused, the view turned: the hidden piece must stay put.
        PushKey(KeyShift);
        PushKey(KeyEnter);
        PushKey(Chance(0.5) ? KeyLeft : KeyRight, Uniform(1, 4));
        PushKey(KeyEnter);
    }
    // A finish of 0–3 presses Ctrl (40%), 4–6 Space (30%), 7 Shift followed by the level's fall
    // delay plus one tick (10%), and 8–9 Down BoardRows + 1 times (20%).
    const int32_t finish = Uniform(0, 9);
    if (finish < 4)
        PushKey(KeyCtrl);
    else if (finish < 7)
        PushKey(KeySpace);
    else if (finish < 8) {
        PushKey(KeyShift);
        PushTicks(FallDelay[static_cast<std::size_t>(s.Level)] + 1);
    } else {
        PushKey(KeyDown, BoardRows + 1);
    }
    // Records which piece and game the plan aims at, so Step can drop the rest when either
    // changes.
    planned = true;
    plannedPiece = s.PieceCount;
    plannedGame = figures.Games;
}

void Session::Count(bool newGame, int32_t piecesBefore) {
    const GameState& s = State();
    figures.Commands += 1;
    figures.GameOvers = shown.GameOvers;
    // A new game restarts PieceCount, so all of its pieces are added; otherwise only the pieces
    // that appeared during this command are added.
    figures.Pieces += newGame ? s.PieceCount : s.PieceCount - piecesBefore;
    figures.WidestBoard = std::max(figures.WidestBoard, s.Width);
    figures.HighestLevel = std::max(figures.HighestLevel, s.Level);
    figures.MostLines = std::max(figures.MostLines, s.Lines);
    figures.TopScore = std::max(figures.TopScore, s.Score);
}

std::string Session::Step() {
    // Once a new piece appears or a new game begins, the remaining planned keys would aim at the
    // wrong piece.
    const bool stale = State().PieceCount != plannedPiece || figures.Games != plannedGame;
    if (planned && stale)
        pending.clear();
    if (pending.empty())
        Plan();
    const Command command = pending.front();
    pending.pop_front();

    // Decided on the state before the command, because after Run the state is already the new
    // game's.
    const bool newGame = StartsNewGame(command, State());
    if (newGame) {
        figures.Games += 1;
        style = Chance(0.6) ? Style::Player : Style::Chaos;
        // Now and then a long game, so that the board grows wide.
        pieceLimit = Chance(0.1) ? Uniform(10000, 50000) : Uniform(50, 3000);
        // The script restarts before Run, from the settings then in force, so the replay also
        // contains the new-game command itself.
        script.Restart(SettingLines(window.Core().Settings()));
    }
    const int32_t piecesBefore = State().PieceCount;
    const bool wasRunning = State().Running;
    // Cleared so that only this command's draws go into its script entry.
    random.Drawn.clear();
    Run(command, window);
    lastLine = ScriptLine(command);
    script.Add(lastLine, random.Drawn);
    // Game over is taken as Running turning from true to false within this one command.
    if (wasRunning && !State().Running) {
        shown.GameEnded(State());
        shown.TableShown(window.Core().HighScores());
    }
    Count(newGame, piecesBefore);

    // Failures seen while painting or at game over are reported ahead of the state invariants.
    if (!shown.Broken.empty())
        return shown.Broken;
    return check.Check(State(), newGame);
}

} // namespace kalvera::soak
