// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Invariants.h"

#include "game/CellCodes.h"
#include "game/Pieces.h"

#include <array>
#include <utility>

namespace kalvera::soak {
namespace {

using CodeRange = std::pair<uint8_t, uint8_t>;

// Gives the inclusive range from `first` through `first + count - 1`; for example, Run(10, 3)
// yields {10, 12}.
constexpr CodeRange Run(uint8_t first, int32_t count) {
    return {first, static_cast<uint8_t>(first + count - 1)};
}

// Start-up grey, locked pieces, bridges, the two arrows, the game-over caption, empty cells.
constexpr std::array<CodeRange, 7> BoardCodes{{
    Run(GreyBlock, 1),
    Run(FirstLockedBlock, PieceTypes),
    Run(FirstBridge, BridgeVariants),
    Run(LeftArrowBlock, 1),
    Run(RightArrowBlock, 1),
    Run(GameOverCaption, CaptionTiles),
    Run(FirstEmptyCode, EmptyVariants),
}};
// What the view adds: the pause backdrop, next-piece icons, the falling piece, the pause caption.
constexpr std::array<CodeRange, 4> ViewOnlyCodes{{
    Run(PauseBackdrop, 1),
    Run(FirstNextIcon, PieceTypes),
    Run(FirstFallingBlock, PieceTypes),
    Run(PauseCaption, CaptionTiles),
}};

template <std::size_t N> bool InRanges(uint8_t code, const std::array<CodeRange, N>& ranges) {
    // Linear scan: returns true as soon as `code` lies between some pair's `lo` and `hi`, both
    // inclusive.
    for (const auto& [lo, hi] : ranges)
        if (code >= lo && code <= hi)
            return true;
    return false;
}

bool IsCaption(uint8_t code) {
    // Covers only the game-over caption; the pause caption belongs to ViewOnlyCodes and fails
    // StorableCode.
    return InRanges(code, std::array{Run(GameOverCaption, CaptionTiles)});
}

bool IsGrowthMark(uint8_t code) {
    return InRanges(code, std::array{Run(FirstBridge, BridgeVariants)}) || code == LeftArrowBlock ||
           code == RightArrowBlock;
}

std::string Cell(int32_t column, int32_t row, uint8_t code) {
    return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ") holds code " +
           std::to_string(code);
}

} // namespace

bool StorableCode(uint8_t code) {
    // Only the codes the board itself may hold, without the view's extra codes.
    return InRanges(code, BoardCodes);
}

bool ViewCode(uint8_t code) {
    // Accepts everything StorableCode does, plus the codes the view alone paints.
    return InRanges(code, BoardCodes) || InRanges(code, ViewOnlyCodes);
}

std::string InvariantCheck::Check(const GameState& state, bool newGame) {
    // Latches: once any command has started a game, `started` stays true for the rest of the run.
    started = started || newGame;
    // The first non-empty message wins, so later checks, including the counter update in
    // CheckCounters, run only when the earlier ones pass.
    std::string broken = CheckBoard(state);
    if (broken.empty())
        broken = CheckPiece(state);
    if (broken.empty())
        broken = CheckCounters(state, newGame);
    return broken;
}

std::string InvariantCheck::CheckBoard(const GameState& state) const {
    const int32_t width = state.Width;
    if (width < StartWidth)
        return "Width " + std::to_string(width) + " is below the start width";
    const auto& cells = state.Board.Bytes();
    // The board is stored column by column, BoardRows cells per column, so its size must be
    // exactly Width times BoardRows.
    if (cells.size() != static_cast<std::size_t>(width) * BoardRows)
        return "board holds " + std::to_string(cells.size()) + " cells at Width " +
               std::to_string(width);
    if (state.ViewColumn < 0 || state.ViewColumn >= width)
        return "ViewColumn " + std::to_string(state.ViewColumn) + " outside the board";
    for (int32_t c = 0; c < width; ++c) {
        for (int32_t r = 0; r < BoardRows; ++r) {
            // Column-major index: column `c` starts at `c * BoardRows`, and the row is added
            // within it.
            const uint8_t code = cells[static_cast<std::size_t>(c * BoardRows + r)];
            if (!StorableCode(code))
                return Cell(c, r, code) + ", which the rules never store";
            // Once a game has begun every cell has been drawn anew.
            if (code == 0 && started)
                return Cell(c, r, code) + ", the start-up grey, after a new game";
            // The caption is written into the top row at game over and wiped by the next game.
            if (IsCaption(code) && (r != 0 || state.Running))
                return Cell(c, r, code) + ", a caption tile, during a game or below the top";
            // Bridges and arrows come only with growth, and the start width has none.
            if (IsGrowthMark(code) && width == StartWidth)
                return Cell(c, r, code) + ", a growth mark, on a board that never grew";
        }
    }
    return {};
}

std::string InvariantCheck::CheckPiece(const GameState& state) const {
    // Before the first new game, the piece fields are not checked at all.
    if (!started)
        return {};
    const auto inRange = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };
    // PieceX counts from ViewColumn, as the column in the fit message below (ViewColumn + PieceX)
    // shows.
    if (!inRange(state.PieceX, 2, 9))
        return "PieceX " + std::to_string(state.PieceX) + " outside 2 .. 9";
    if (!inRange(state.PieceType, 0, PieceTypes - 1) || !inRange(state.NextType, 0, PieceTypes - 1))
        return "piece type " + std::to_string(state.PieceType) + " or next type " +
               std::to_string(state.NextType) + " is no piece";
    const int32_t turns = RotationCount[static_cast<std::size_t>(state.PieceType)];
    // A piece type whose RotationCount is 0 must keep Rotation 0; one with 4 turns allows 0 to 3.
    if (!inRange(state.Rotation, 0, turns == 0 ? 0 : turns - 1))
        return "Rotation " + std::to_string(state.Rotation) + " for piece type " +
               std::to_string(state.PieceType);
    // The fit is checked only while running, so a piece left in place at game over is not held to
    // it.
    if (state.Running && !PieceFits(state))
        return "the falling piece does not fit where it stands (column " +
               std::to_string(state.ViewColumn + state.PieceX) + ", row " +
               std::to_string(state.PieceY) + ")";
    return {};
}

std::string InvariantCheck::CheckCounters(const GameState& state, bool newGame) {
    if (!(state.Level >= 0 && state.Level <= MaxLevel))
        return "Level " + std::to_string(state.Level) + " outside 0 .. 9";
    // Level is range-checked above before it is used to index FallDelay.
    const int32_t delay = FallDelay[static_cast<std::size_t>(state.Level)];
    // FallTicks may equal the level's delay but never exceed it.
    if (state.FallTicks < 0 || state.FallTicks > delay)
        return "FallTicks " + std::to_string(state.FallTicks) + " beyond the level's delay";
    // A negative score is taken as an int32 overflow.
    if (state.Score < 0)
        return "Score " + std::to_string(state.Score) + " wrapped below zero";
    if (newGame) {
        // A new game must be running and unpaused, with zero score and lines, exactly one piece
        // counted, level 0, the start width and the view at column 0.
        const bool fresh = state.Running && !state.Paused && state.Score == 0 && state.Lines == 0 &&
                           state.PieceCount == 1 && state.Level == 0 && state.Width == StartWidth &&
                           state.ViewColumn == 0;
        if (!fresh)
            return "a new game does not start from zero";
    } else {
        // Each pair is the value remembered from the previous check and the current one; within a
        // game, a counter may stay the same or rise.
        const std::pair<const char*, std::pair<int32_t, int32_t>> counters[] = {
            {"Score", {score, state.Score}},
            {"Lines", {lines, state.Lines}},
            {"PieceCount", {pieces, state.PieceCount}},
        };
        for (const auto& [name, values] : counters)
            if (values.second < values.first)
                return std::string(name) + " went down from " + std::to_string(values.first) +
                       " to " + std::to_string(values.second) + " within a game";
    }
    // The remembered values are also updated after a new game, so the fresh game's counters become
    // the baseline for the next command.
    score = state.Score;
    lines = state.Lines;
    pieces = state.PieceCount;
    return {};
}

} // namespace kalvera::soak
