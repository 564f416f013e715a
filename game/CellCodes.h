// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace kalvera {

// Every board and view cell holds a tile number of the sheet; these are their names. Codes
// below FirstEmptyCode are solid.
inline constexpr uint8_t GreyBlock = 0;        // the start-up wall
inline constexpr uint8_t PauseBackdrop = 1;    // fills the view while paused
inline constexpr uint8_t FirstLockedBlock = 2; // + piece type: a locked block
inline constexpr uint8_t FirstNextIcon = 9;    // + piece type: the next-piece icon
inline constexpr uint8_t FirstBridge = 16;     // + 0 .. 8: a bridge growth laid between blocks
inline constexpr int32_t BridgeVariants = 9;
inline constexpr uint8_t FirstFallingBlock = 34; // + piece type: the falling piece
inline constexpr uint8_t LeftArrowBlock = 96;    // points left, at a cell growth added
inline constexpr uint8_t RightArrowBlock = 98;   // points right, at a cell growth added
inline constexpr uint8_t GameOverCaption = 105;  // + 0 .. 6: "GAME OVER" across the top row
inline constexpr uint8_t PauseCaption = 137;     // + 0 .. 6: the pause screen's caption
inline constexpr int32_t CaptionTiles = 7;
inline constexpr uint8_t FirstEmptyCode = 144; // + 0 .. 15: the empty variants
inline constexpr int32_t EmptyVariants = 16;

inline constexpr bool IsSolid(uint8_t code) {
    return code < FirstEmptyCode;
}
inline constexpr uint8_t LockedCode(int32_t type) {
    return static_cast<uint8_t>(FirstLockedBlock + type);
}
inline constexpr uint8_t FallingCode(int32_t type) {
    return static_cast<uint8_t>(FirstFallingBlock + type);
}
inline constexpr uint8_t NextIconCode(int32_t type) {
    return static_cast<uint8_t>(FirstNextIcon + type);
}

// The sheet holds the tiles 16 to a row: tile t at column t % 16, row t / 16.
inline constexpr int32_t SheetColumns = 16;
inline constexpr int32_t TileColumn(int32_t tile) {
    return tile % SheetColumns;
}
inline constexpr int32_t TileRow(int32_t tile) {
    return tile / SheetColumns;
}

// Boards and views as text, one character a cell, for tests and driver scripts:
//   .  empty    #  grey block    :  pause backdrop    =  bridge    <  >  arrows
//   ZLSIJTO  locked block of type 0 .. 6    zlsijto  falling piece of type 0 .. 6
//   0 .. 6   next-piece icon of that type    G  game-over caption    P  pause caption
//   ?  any other code
inline constexpr std::string_view LockedLetters = "ZLSIJTO";
inline constexpr std::string_view FallingLetters = "zlsijto";

constexpr char PictureChar(uint8_t code) {
    const auto in = [code](uint8_t first, int32_t count) {
        return code >= first && code < first + count;
    };
    if (!IsSolid(code))
        return '.';
    if (code == GreyBlock)
        return '#';
    if (code == PauseBackdrop)
        return ':';
    if (in(FirstLockedBlock, 7))
        return LockedLetters[code - FirstLockedBlock];
    if (in(FirstFallingBlock, 7))
        return FallingLetters[code - FirstFallingBlock];
    if (in(FirstNextIcon, 7))
        return static_cast<char>('0' + (code - FirstNextIcon));
    if (in(FirstBridge, BridgeVariants))
        return '=';
    if (code == LeftArrowBlock)
        return '<';
    if (code == RightArrowBlock)
        return '>';
    if (in(GameOverCaption, CaptionTiles))
        return 'G';
    if (in(PauseCaption, CaptionTiles))
        return 'P';
    return '?';
}

// The first code a picture character stands for; '?' and unknown characters read as grey.
constexpr uint8_t PictureCode(char ch) {
    for (int32_t t = 0; t < 7; ++t) {
        if (ch == LockedLetters[static_cast<std::size_t>(t)])
            return LockedCode(t);
        if (ch == FallingLetters[static_cast<std::size_t>(t)])
            return FallingCode(t);
        if (ch == '0' + t)
            return NextIconCode(t);
    }
    switch (ch) {
    case '.':
        return FirstEmptyCode;
    case ':':
        return PauseBackdrop;
    case '=':
        return FirstBridge;
    case '<':
        return LeftArrowBlock;
    case '>':
        return RightArrowBlock;
    case 'G':
        return GameOverCaption;
    case 'P':
        return PauseCaption;
    default:
        return GreyBlock;
    }
}

} // namespace kalvera
