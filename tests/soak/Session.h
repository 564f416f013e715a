// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Commands.h"
#include "Invariants.h"
#include "Script.h"
#include "Window.h"

#include "Headless.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace kalvera::soak {

// What a run has been through so far.
struct Figures {
    int64_t Commands = 0;
    int64_t Games = 0;
    int64_t GameOvers = 0;
    int64_t Pieces = 0;
    int32_t WidestBoard = StartWidth;
    int32_t HighestLevel = 0;
    int32_t MostLines = 0;
    int32_t TopScore = 0;
};

// The game's source of chance, seeded, noting what each command drew.
class SoakRandom final : public RandomSource {
public:
    explicit SoakRandom(uint64_t seed) : engine(seed) {}
    int32_t Random(int32_t n) override;
    std::vector<int32_t> Drawn;

private:
    std::mt19937_64 engine;
};

// Random sessions on the rules from one seed: in some games every command at random, in others a
// greedy player with random interruptions, so that games run long, clear lines and grow.
class Session {
public:
    explicit Session(uint64_t seed);

    // Runs the next command and checks the invariants; returns the first broken one, empty
    // when all hold.
    std::string Step();

    const Figures& Totals() const { return figures; }
    const GameState& State() const { return window.State(); }
    const std::string& LastCommand() const { return lastLine; }
    // A kalvera-sim script that replays the game in progress up to the last command.
    std::string ReplayScript() const { return script.Text(); }

private:
    enum class Style { Chaos, Player };

    void Plan();
    void PlanChaos();
    void PlanPlayer();
    void PlanPlacement();
    void PushTicks(int32_t count);
    void PushKey(int32_t code, int32_t times = 1);
    Command RandomSetting();

    void Count(bool newGame, int32_t piecesBefore);

    int32_t Uniform(int32_t lo, int32_t hi);
    bool Chance(double p);

    std::mt19937_64 choose;
    SoakRandom random;
    Headless window{random};
    WindowCheck shown;
    InvariantCheck check;
    Script script;
    Figures figures;

    Style style = Style::Chaos;
    int32_t pieceLimit = 0; // a player's game turns to chaos after this many pieces
    std::deque<Command> pending;
    bool planned = false; // the pending commands aim the current piece
    int32_t plannedPiece = 0;
    int64_t plannedGame = 0;
    std::string lastLine;
};

} // namespace kalvera::soak
