// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PaintView.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace kalvera {
namespace {

// On a screen of ratio 1 and of ratio 2, every view cell must be the sheet's tile, pixel for
// pixel: the 2x sheet copied whole at 40 x 40 device pixels, never the small one scaled up.
class CopyTilesAtRatio : public testing::TestWithParam<int> {};

TEST_P(CopyTilesAtRatio, CopiesWholeTilesPixelForPixel) {
    const int ratio = GetParam();
    const QPixmap sheet = LoadTileSheet(ratio);
    ASSERT_EQ(sheet.size(), QSize(320, 200) * ratio);
    const QImage pixels = sheet.toImage().convertToFormat(QImage::Format_RGB32);

    // Tiles from every row of the sheet, each in several places.
    ViewCells view{};
    for (std::size_t i = 0; i < view.size(); ++i)
        view[i] = static_cast<uint8_t>(i * 37 % 160);
    QImage window(ViewColumns * TileSize * ratio, BoardRows * TileSize * ratio,
                  QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    {
        QPainter painter(&window);
        CopyTiles(painter, sheet, view);
    }

    const int side = TileSize * ratio;
    for (int c = 0; c < ViewColumns; ++c) {
        for (int r = 0; r < BoardRows; ++r) {
            const int t = view[static_cast<std::size_t>(c * BoardRows + r)];
            const QImage cell = window.copy(c * side, r * side, side, side);
            const QImage tile = pixels.copy((t % 16) * side, (t / 16) * side, side, side);
            ASSERT_TRUE(cell.convertToFormat(QImage::Format_RGB32) == tile)
                << "view cell " << c << "," << r << " should be tile " << t << " at ratio "
                << ratio;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CopyTilesAtRatio, testing::Values(1, 2));

TEST(SheetRatio, TwiceTheSizeFromARatioOfTwo) {
    EXPECT_EQ(SheetRatio(1.0), 1);
    EXPECT_EQ(SheetRatio(1.5), 1);
    EXPECT_EQ(SheetRatio(2.0), 2);
    EXPECT_EQ(SheetRatio(3.0), 2);
}

} // namespace
} // namespace kalvera
