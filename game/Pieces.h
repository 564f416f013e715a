// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace kalvera {

struct GameState;

inline constexpr int32_t PieceTypes = 7;

// Each piece is a pivot plus three blocks at (dx, dy) from it: dx to the right, dy downwards.
struct Offset {
    int8_t dx;
    int8_t dy;
};

// Z, L, S, I, J, T, O.
inline constexpr std::array<std::array<Offset, 3>, PieceTypes> PieceShapes{{
    {{{-1, 0}, {0, 1}, {1, 1}}},
    {{{-1, 0}, {-1, 1}, {1, 0}}},
    {{{-1, 1}, {0, 1}, {1, 0}}},
    {{{-1, 0}, {1, 0}, {-2, 0}}},
    {{{-1, 0}, {1, 0}, {1, 1}}},
    {{{-1, 0}, {0, 1}, {1, 0}}},
    {{{-1, 0}, {-1, 1}, {0, 1}}},
}};

// How many states a type turns through; 0: it never turns.
inline constexpr std::array<int8_t, PieceTypes> RotationCount{2, 4, 2, 2, 4, 4, 0};

// Block i of a piece relative to its pivot in the given rotation; each rotation step is a
// quarter turn counter-clockwise on screen.
constexpr Offset BlockOffset(int32_t type, int32_t rotation, int32_t i) {
    const Offset o = PieceShapes[static_cast<size_t>(type)][static_cast<size_t>(i)];
    switch (rotation) {
    case 1:
        return {o.dy, static_cast<int8_t>(-o.dx)};
    case 2:
        return {static_cast<int8_t>(-o.dx), static_cast<int8_t>(-o.dy)};
    case 3:
        return {static_cast<int8_t>(-o.dy), o.dx};
    default:
        return o;
    }
}

// Whether the falling piece fits where it stands: every cell in rows 0 .. 14 and empty.
bool PieceFits(const GameState& state);

// The four board cells of the falling piece, pivot first; columns are not yet wrapped.
struct Cell {
    int32_t Column;
    int32_t Row;
};
std::array<Cell, 4> PieceCells(const GameState& state);

} // namespace kalvera
