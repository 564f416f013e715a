// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/CellCodes.h"

#include <QImage>
#include <QPoint>
#include <QRawFont>

namespace kalvera {

// The side of a tile on the sheet for screens of one device pixel per pixel; the sheet for
// high-density screens is drawn `scale` times as large.
inline constexpr int32_t TileSize = 20;
inline constexpr int32_t SheetRows = 10;

// Tile t sits at column t mod 16, row t div 16 of the sheet.
constexpr QPoint TileOrigin(int32_t tile, int32_t scale = 1) {
    return {TileColumn(tile) * TileSize * scale, TileRow(tile) * TileSize * scale};
}

// DejaVu Sans Bold, from Debian's fonts-dejavu-core; the letters are slanted by the
// generator itself, so no italic face is needed.
inline constexpr const char* CaptionFontFile =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The captions' font; not valid when the file is missing.
QRawFont CaptionFont();

// Draws the whole sheet, 320 x 200 pixels times `scale`; `font` sets the captions.
QImage MakeTileSheet(const QRawFont& font, int32_t scale);

} // namespace kalvera
