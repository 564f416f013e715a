// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PieceIcons.h"

#include "Palette.h"
#include "Stone.h"
#include "TileSheet.h"
#include "game/Pieces.h"

#include <algorithm>

namespace kalvera {

namespace {

// The side of an icon's small block at scale 1, so a row of four blocks, 16 pixels, fits in a
// tile.
constexpr int32_t MiniBlock = 4;

} // namespace

void DrawRecess(QImage& image, QPoint origin, int32_t scale) {
    const int32_t side = TileSize * scale;
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            // A thin rim, dark where the light cannot reach, light on the far side.
            float light = 0.0f;
            // The top and left test comes first, so the top-right and bottom-left corner pixels
            // take the dark shade.
            if (x < scale || y < scale) {
                light = -0.45f;
            } else if (x >= side - scale || y >= side - scale) {
                light = 0.10f;
            }
            image.setPixel(origin.x() + x, origin.y() + y, ToRgb(Shade(DarkBackground, light)));
        }
    }
}

void DrawPieceIcon(QImage& image, QPoint origin, int32_t type, int32_t scale) {
    // The recess is drawn first as the ground, and the blocks then cover its middle.
    DrawRecess(image, origin, scale);
    const int32_t side = TileSize * scale;
    const int32_t block = MiniBlock * scale;
    // The pivot and its three blocks, in the piece's first rotation state.
    std::array<Offset, 4> blocks{};
    blocks[0] = {0, 0};
    // Only the first three offsets of the type's shape are taken; the pivot is the fourth block,
    // at (0, 0).
    std::copy_n(PieceShapes[static_cast<size_t>(type)].begin(), 3, blocks.begin() + 1);
    // The bounds start at 0 because the pivot at (0, 0) is always one of the blocks.
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Offset& b : blocks) {
        minX = std::min<int32_t>(minX, b.dx);
        maxX = std::max<int32_t>(maxX, b.dx);
        minY = std::min<int32_t>(minY, b.dy);
        maxY = std::max<int32_t>(maxY, b.dy);
    }
    const int32_t width = (maxX - minX + 1) * block;
    const int32_t height = (maxY - minY + 1) * block;
    // Halving the free space: a shape 3 blocks wide and 2 high is 12 by 8 pixels at scale 1, so it
    // starts 4 pixels right and 6 down.
    const QPoint topLeft = origin + QPoint((side - width) / 2, (side - height) / 2);
    for (const Offset& b : blocks) {
        // Subtracting the minima puts the leftmost and topmost blocks on topLeft.
        const QPoint at = topLeft + QPoint((b.dx - minX) * block, (b.dy - minY) * block);
        // The fixed seed 0 does not matter here, as MiniBlockLook has no grain or sheen.
        DrawStone(image, QRect(at, QSize(block, block)), PieceColour(type),
                  AtScale(MiniBlockLook, scale), 0);
    }
}

} // namespace kalvera
