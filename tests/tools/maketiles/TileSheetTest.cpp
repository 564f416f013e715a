// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/maketiles/TileSheet.h"
#include "game/CellCodes.h"
#include "game/Pieces.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace kalvera {
namespace {

constexpr int32_t TileCount = SheetColumns * SheetRows;

// Brightness as luma, the weighted sum of the sRGB values (0 ... 255), which follows how bright
// a tile looks more closely than linear light does.
double Luma(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

// Mean luma over `area` of the sheet.
double MeanLuma(const QImage& sheet, QRect area) {
    double sum = 0;
    for (int32_t y = area.top(); y <= area.bottom(); ++y) {
        for (int32_t x = area.left(); x <= area.right(); ++x) {
            sum += Luma(sheet.pixel(x, y));
        }
    }
    return sum / (static_cast<double>(area.width()) * area.height());
}

QRect TileArea(int32_t tile, int32_t scale, int32_t count = 1) {
    return {TileOrigin(tile, scale), QSize(TileSize * scale * count, TileSize * scale)};
}

// Whether a dark frame `scale` pixels wide runs round the tile: each of its four sides is
// darker than a third of `than`.
bool Framed(const QImage& sheet, int32_t scale, int32_t tile, double than) {
    const QRect t = TileArea(tile, scale);
    const std::array<QRect, 4> sides{QRect(t.topLeft(), QSize(t.width(), scale)),
                                     QRect(t.topLeft(), QSize(scale, t.height())),
                                     QRect(t.right() - scale + 1, t.top(), scale, t.height()),
                                     QRect(t.left(), t.bottom() - scale + 1, t.width(), scale)};
    return std::all_of(sides.begin(), sides.end(),
                       [&](QRect side) { return MeanLuma(sheet, side) < than / 3; });
}

// The mean of one channel over a tile: the channel is the bit position of its byte in QRgb.
double MeanChannel(const QImage& sheet, int32_t scale, int32_t tile, int32_t shift) {
    const int32_t side = TileSize * scale;
    const QPoint origin = TileOrigin(tile, scale);
    double sum = 0;
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            sum += (sheet.pixel(origin.x() + x, origin.y() + y) >> shift) & 0xff;
        }
    }
    return sum / (side * side);
}

class TileSheet : public testing::TestWithParam<int32_t> {
protected:
    static void SetUpTestSuite() {
        const QRawFont font = CaptionFont();
        ASSERT_TRUE(font.isValid()) << CaptionFontFile;
        Sheets[0] = MakeTileSheet(font, 1);
        Sheets[1] = MakeTileSheet(font, 2);
    }
    static const QImage& Sheet(int32_t scale) { return Sheets[scale - 1]; }
    static inline QImage Sheets[2];
};

// The falling piece must stand out from the blocks already locked, colour by colour: 40 %
// brighter, or framed where the locked block is not.
TEST_P(TileSheet, FallingPieceStandsOutFromLockedBlocks) {
    const int32_t scale = GetParam();
    for (int32_t type = 0; type < PieceTypes; ++type) {
        const double locked = MeanLuma(Sheet(scale), TileArea(LockedCode(type), scale));
        const double bright = MeanLuma(Sheet(scale), TileArea(FallingCode(type), scale));
        const bool framed = Framed(Sheet(scale), scale, FallingCode(type), locked);
        std::printf("scale %d, piece %d: locked %.0f, falling %.0f, %+.0f %%%s\n", scale, type,
                    locked, bright, (bright / locked - 1) * 100, framed ? ", framed" : "");
        EXPECT_FALSE(Framed(Sheet(scale), scale, LockedCode(type), locked));
        EXPECT_TRUE(bright >= 1.4 * locked || framed)
            << "piece type " << type << " at scale " << scale;
    }
}

// The blocks that fill the gaps of a grown board must not sink into the granite around them.
TEST_P(TileSheet, BridgeBlocksAreTwiceAsBrightAsTheGranite) {
    const int32_t scale = GetParam();
    const double granite = MeanLuma(Sheet(scale), TileArea(FirstEmptyCode, scale, SheetColumns));
    for (int32_t tile = FirstBridge; tile < FirstBridge + BridgeVariants; ++tile) {
        const double bridge = MeanLuma(Sheet(scale), TileArea(tile, scale));
        std::printf("scale %d, tile %d: %.0f, %.2f times the granite's %.0f\n", scale, tile, bridge,
                    bridge / granite, granite);
        EXPECT_GE(bridge, 2 * granite) << "tile " << tile << " at scale " << scale;
    }
}

// The shipped sheets are the ones the generator draws now: a change to the drawing shows up
// here until the sheets are drawn again (the regenerate-tiles target).
TEST_P(TileSheet, ShippedSheetIsTheGeneratedOne) {
    const int32_t scale = GetParam();
    const QString name = scale == 1 ? "tiles.png" : QString("tiles@%1x.png").arg(scale);
    const QImage shipped(QString(KALVERA_ASSETS_DIR "/") + name);
    ASSERT_FALSE(shipped.isNull()) << qPrintable(name);
    EXPECT_EQ(shipped.size(), QSize(320, 200) * scale);
    EXPECT_TRUE(shipped.convertToFormat(QImage::Format_RGB32) == Sheet(scale))
        << qPrintable(name) << " differs from what maketiles draws";
}

INSTANTIATE_TEST_SUITE_P(Scales, TileSheet, testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

// Every tile of the large sheet plays the role of the same tile of the small one: its mean
// colour is close, so no tile is missing, moved or drawn in another colour.
TEST_F(TileSheet, LargeSheetHoldsTheSameTiles) {
    for (int32_t tile = 0; tile < TileCount; ++tile) {
        for (const int32_t shift : {16, 8, 0}) {
            EXPECT_NEAR(MeanChannel(Sheet(2), 2, tile, shift),
                        MeanChannel(Sheet(1), 1, tile, shift), 12.0)
                << "tile " << tile;
        }
    }
}

} // namespace
} // namespace kalvera

int main(int argc, char** argv) {
    // Drawing text needs a GUI application; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
