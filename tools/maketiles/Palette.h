// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <array>

namespace kalvera {

// Tiles 0 ... 8: the two greys of the wall, then the piece types 0 ... 6 (blue, green, cyan,
// red, magenta, yellow, white).
inline constexpr std::array<Colour, 9> BlockColours{{
    {168, 168, 162},
    {118, 118, 114},
    {44, 88, 204},
    {44, 156, 62},
    {30, 164, 184},
    {200, 46, 40},
    {176, 50, 166},
    {214, 170, 24},
    {226, 226, 220},
}};

// Tiles 16 ... 24, the blocks that fill the gaps when the board grows: grey, dark grey, dark
// blue, dark green, dark cyan, dark red, dark magenta, olive, light grey. Dark, yet each well
// over twice as bright as the granite they stand on.
inline constexpr std::array<Colour, 9> DarkBlockColours{{
    {100, 100, 98},
    {80, 80, 80},
    {40, 64, 156},
    {32, 98, 44},
    {22, 98, 112},
    {136, 38, 32},
    {120, 38, 112},
    {120, 110, 28},
    {146, 146, 142},
}};

// The colour of piece type 0 ... 6.
constexpr Colour PieceColour(int32_t type) {
    return BlockColours[static_cast<size_t>(2 + type)];
}

// The background of the piece icons and of every tile the game never shows.
inline constexpr Colour DarkBackground{26, 26, 29};

// The stone that carries arrows and captions.
inline constexpr Colour SignStone = BlockColours[0];

} // namespace kalvera
