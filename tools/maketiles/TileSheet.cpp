// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TileSheet.h"

#include "Arrows.h"
#include "Granite.h"
#include "Palette.h"
#include "PieceIcons.h"
#include "Plaque.h"
#include "Stone.h"
#include "game/Pieces.h"

#include <algorithm>
#include <array>
#include <span>

namespace kalvera {

namespace {

// First tile of each group on the sheet.
constexpr int32_t FirstBlock = GreyBlock;
constexpr int32_t FirstIcon = FirstNextIcon;
constexpr int32_t FirstDarkBlock = FirstBridge;
constexpr int32_t FirstBrightBlock = FirstFallingBlock;
constexpr int32_t FirstArrow = LeftArrowBlock;
constexpr int32_t GameOverTile = GameOverCaption;
constexpr int32_t PausedTile = PauseCaption;
constexpr int32_t FirstGranite = FirstEmptyCode;

// Arrows 96 ... 103: left, up, right, down, then the four diagonals.
constexpr std::array<int32_t, 8> ArrowAngles{180, 90, 0, 270, 135, 45, 315, 225};

// The falling piece: lit up, a little glossier than the blocks it lands on, and framed, as the
// white and the yellow pieces cannot get much brighter than their locked blocks.
constexpr StoneLook BrightLook{3, 0.60f, 0.35f, 0.04f, 0.16f, 2, 1};

// The brighter version of a piece colour: as bright as the colour allows, slightly paler.
constexpr Colour Brighten(Colour c) {
    const float top = std::max({c.R, c.G, c.B});
    return Shade(Scale(c, std::min(255.0f / top, 1.6f)), 0.3f);
}

constexpr std::array<Colour, PieceTypes> BrightColours = [] {
    std::array<Colour, PieceTypes> bright{};
    for (int32_t type = 0; type < PieceTypes; ++type) {
        bright[static_cast<size_t>(type)] = Brighten(PieceColour(type));
    }
    return bright;
}();

QRect TileRect(int32_t tile, int32_t scale, int32_t count = 1) {
    return {TileOrigin(tile, scale), QSize(TileSize * scale * count, TileSize * scale)};
}

// One stone per colour on consecutive tiles from `first`.
void DrawBlocks(QImage& sheet, int32_t first, std::span<const Colour> colours,
                const StoneLook& look, int32_t scale) {
    for (size_t i = 0; i < colours.size(); ++i) {
        const auto tile = static_cast<int32_t>(first + i);
        DrawStone(sheet, TileRect(tile, scale), colours[i], AtScale(look, scale),
                  static_cast<uint32_t>(tile));
    }
}

} // namespace

QRawFont CaptionFont() {
    return {QString(CaptionFontFile), 16, QFont::PreferNoHinting};
}

QImage MakeTileSheet(const QRawFont& font, int32_t scale) {
    QImage sheet(SheetColumns * TileSize * scale, SheetRows * TileSize * scale,
                 QImage::Format_RGB32);
    for (int32_t tile = 0; tile < SheetColumns * SheetRows; ++tile) {
        DrawRecess(sheet, TileOrigin(tile, scale), scale);
    }
    DrawBlocks(sheet, FirstBlock, BlockColours, BlockLook, scale);
    for (int32_t type = 0; type < PieceTypes; ++type) {
        DrawPieceIcon(sheet, TileOrigin(FirstIcon + type, scale), type, scale);
    }
    DrawBlocks(sheet, FirstDarkBlock, DarkBlockColours, BlockLook, scale);
    DrawBlocks(sheet, FirstBrightBlock, BrightColours, BrightLook, scale);
    for (size_t i = 0; i < ArrowAngles.size(); ++i) {
        DrawArrowBlock(sheet, TileOrigin(FirstArrow + static_cast<int32_t>(i), scale),
                       ArrowAngles[i], scale);
    }
    DrawPlaque(sheet, TileRect(GameOverTile, scale, CaptionTiles), "GAME OVER", font, 12, scale);
    DrawPlaque(sheet, TileRect(PausedTile, scale, CaptionTiles), "Game paused...", font, 13, scale);
    DrawGranite(sheet, TileRect(FirstGranite, scale, SheetColumns), scale);
    return sheet;
}

} // namespace kalvera
