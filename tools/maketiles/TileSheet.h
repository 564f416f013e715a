#pragma once

#include "game/CellCodes.h"

#include <QImage>
#include <QPoint>

class QRawFont;

namespace kalvera {

inline constexpr int32_t TileSize = 20;
inline constexpr int32_t SheetRows = 10;

// Tile t sits at column t mod 16, row t div 16 of the sheet.
constexpr QPoint TileOrigin(int32_t tile) {
    return {TileColumn(tile) * TileSize, TileRow(tile) * TileSize};
}

// Draws the whole 320 x 200 sheet; `font` sets the captions.
QImage MakeTileSheet(const QRawFont& font);

} // namespace kalvera
