// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintView.h"

#include <QPainter>

namespace kalvera {

int SheetRatio(qreal devicePixelRatio) {
    return devicePixelRatio >= 2 ? 2 : 1;
}

QPixmap LoadTileSheet(int ratio) {
    QPixmap sheet(ratio == 2 ? ":/tiles@2x.png" : ":/tiles.png");
    sheet.setDevicePixelRatio(ratio);
    return sheet;
}

void CopyTiles(QPainter& painter, const QPixmap& sheet, const ViewCells& view) {
    // The source is given in the sheet's own pixels, the target in the window's.
    const int side = TileSize * static_cast<int>(sheet.devicePixelRatio());
    for (int c = 0; c < ViewColumns; ++c) {
        for (int r = 0; r < BoardRows; ++r) {
            const int t = view[static_cast<std::size_t>(c * BoardRows + r)];
            painter.drawPixmap(QRect(c * TileSize, r * TileSize, TileSize, TileSize), sheet,
                               QRect(TileColumn(t) * side, TileRow(t) * side, side, side));
        }
    }
}

} // namespace kalvera
