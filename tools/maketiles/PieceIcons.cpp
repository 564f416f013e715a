#include "PieceIcons.h"

#include "Palette.h"
#include "Stone.h"
#include "TileSheet.h"
#include "game/Pieces.h"

#include <algorithm>

namespace kalvera {

namespace {

constexpr int32_t MiniBlock = 4;

} // namespace

void DrawRecess(QImage& image, QPoint origin) {
    for (int32_t y = 0; y < TileSize; ++y) {
        for (int32_t x = 0; x < TileSize; ++x) {
            // A one-pixel rim, dark where the light cannot reach, light on the far side.
            float light = 0.0f;
            if (x == 0 || y == 0) {
                light = -0.45f;
            } else if (x == TileSize - 1 || y == TileSize - 1) {
                light = 0.10f;
            }
            image.setPixel(origin.x() + x, origin.y() + y, ToRgb(Shade(DarkBackground, light)));
        }
    }
}

void DrawPieceIcon(QImage& image, QPoint origin, int32_t type) {
    DrawRecess(image, origin);
    // The pivot and its three blocks, in the piece's first rotation state.
    std::array<Offset, 4> blocks{};
    blocks[0] = {0, 0};
    std::copy_n(PieceShapes[static_cast<size_t>(type)].begin(), 3, blocks.begin() + 1);
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Offset& b : blocks) {
        minX = std::min<int32_t>(minX, b.dx);
        maxX = std::max<int32_t>(maxX, b.dx);
        minY = std::min<int32_t>(minY, b.dy);
        maxY = std::max<int32_t>(maxY, b.dy);
    }
    const int32_t width = (maxX - minX + 1) * MiniBlock;
    const int32_t height = (maxY - minY + 1) * MiniBlock;
    const QPoint topLeft = origin + QPoint((TileSize - width) / 2, (TileSize - height) / 2);
    for (const Offset& b : blocks) {
        const QPoint at = topLeft + QPoint((b.dx - minX) * MiniBlock, (b.dy - minY) * MiniBlock);
        DrawStone(image, QRect(at, QSize(MiniBlock, MiniBlock)), PieceColour(type), MiniBlockLook,
                  0);
    }
}

} // namespace kalvera
