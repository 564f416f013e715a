#include "PaintView.h"

#include <QPainter>

namespace kalvera {

void CopyTiles(QPainter& painter, const QPixmap& sheet, const ViewCells& view) {
    for (int c = 0; c < ViewColumns; ++c) {
        for (int r = 0; r < BoardRows; ++r) {
            const int t = view[static_cast<std::size_t>(c * BoardRows + r)];
            painter.drawPixmap(c * TileSize, r * TileSize, sheet, TileColumn(t) * TileSize,
                               TileRow(t) * TileSize, TileSize, TileSize);
        }
    }
}

} // namespace kalvera
