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

// The falling piece: lit up, a little glossier than the blocks it lands on.
constexpr StoneLook BrightLook{3, 0.60f, 0.50f, 0.05f, 0.16f};

// The brighter version of a piece colour: as bright as the colour allows, slightly paler.
constexpr Colour Brighten(Colour c) {
    const float top = std::max({c.R, c.G, c.B});
    return Shade(Scale(c, std::min(255.0f / top, 1.35f)), 0.15f);
}

constexpr std::array<Colour, PieceTypes> BrightColours = [] {
    std::array<Colour, PieceTypes> bright{};
    for (int32_t type = 0; type < PieceTypes; ++type) {
        bright[static_cast<size_t>(type)] = Brighten(PieceColour(type));
    }
    return bright;
}();

QRect TileRect(int32_t tile, int32_t count = 1) {
    return {TileOrigin(tile), QSize(TileSize * count, TileSize)};
}

// One stone per colour on consecutive tiles from `first`.
void DrawBlocks(QImage& sheet, int32_t first, std::span<const Colour> colours,
                const StoneLook& look) {
    for (size_t i = 0; i < colours.size(); ++i) {
        const auto tile = static_cast<int32_t>(first + i);
        DrawStone(sheet, TileRect(tile), colours[i], look, static_cast<uint32_t>(tile));
    }
}

} // namespace

QImage MakeTileSheet(const QRawFont& font) {
    QImage sheet(SheetColumns * TileSize, SheetRows * TileSize, QImage::Format_RGB32);
    for (int32_t tile = 0; tile < SheetColumns * SheetRows; ++tile) {
        DrawRecess(sheet, TileOrigin(tile));
    }
    DrawBlocks(sheet, FirstBlock, BlockColours, BlockLook);
    for (int32_t type = 0; type < PieceTypes; ++type) {
        DrawPieceIcon(sheet, TileOrigin(FirstIcon + type), type);
    }
    DrawBlocks(sheet, FirstDarkBlock, DarkBlockColours, BlockLook);
    DrawBlocks(sheet, FirstBrightBlock, BrightColours, BrightLook);
    for (size_t i = 0; i < ArrowAngles.size(); ++i) {
        DrawArrowBlock(sheet, TileOrigin(FirstArrow + static_cast<int32_t>(i)), ArrowAngles[i]);
    }
    DrawPlaque(sheet, TileRect(GameOverTile, CaptionTiles), "GAME OVER", font, 12);
    DrawPlaque(sheet, TileRect(PausedTile, CaptionTiles), "Game paused...", font, 13);
    DrawGranite(sheet, TileRect(FirstGranite, SheetColumns));
    return sheet;
}

} // namespace kalvera
