// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// maketiles OUTDIR: draws the tile sheet and the icons into OUTDIR.

#include "IconFiles.h"
#include "Palette.h"
#include "Stone.h"
#include "TileSheet.h"

#include <array>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace {

// Icons scaled by whole pixels from tile 0, so they stay as crisp as the tile.
constexpr std::array<int32_t, 5> IconSizes{16, 32, 48, 64, 128};
constexpr qsizetype WindowsIconCount = 3; // the first three sizes
// The large icons, for high-density screens and software centres and the browser edition's
// installed app (192): the stone of tile 0 drawn afresh at each size, with rims and grain of
// its own, as no whole-pixel scale reaches them. The largest, for the installed app too, is
// the last of them at twice the size.
constexpr std::array<int32_t, 2> LargeIconSizes{192, 256};
constexpr int32_t AppIconSize = 512;

bool Fail(const QString& message) {
    std::fprintf(stderr, "maketiles: %s\n", qPrintable(message));
    return false;
}

bool SavePng(const QImage& image, const QDir& dir, const QString& name) {
    return image.save(dir.filePath(name), "PNG") || Fail("cannot write " + dir.filePath(name));
}

bool WriteAll(const QDir& dir) {
    const QRawFont font = kalvera::CaptionFont();
    if (!font.isValid()) {
        return Fail(QString("cannot load %1 (Debian package fonts-dejavu-core)")
                        .arg(kalvera::CaptionFontFile));
    }
    const QImage sheet = kalvera::MakeTileSheet(font, 1);
    // The name tells Qt's image reader the sheet's device pixel ratio.
    if (!SavePng(sheet, dir, "tiles.png") ||
        !SavePng(kalvera::MakeTileSheet(font, 2), dir, "tiles@2x.png")) {
        return false;
    }
    const QImage stone = sheet.copy(0, 0, kalvera::TileSize, kalvera::TileSize);
    QList<QImage> icons;
    for (const int32_t size : IconSizes) {
        icons.append(kalvera::ScaleNearest(stone, size));
        if (!SavePng(icons.back(), dir, QString("icon-%1.png").arg(size))) {
            return false;
        }
    }
    QImage large;
    for (const int32_t size : LargeIconSizes) {
        large = QImage(size, size, QImage::Format_RGB32);
        kalvera::DrawStone(large, large.rect(), kalvera::BlockColours[0],
                           kalvera::AtScale(kalvera::BlockLook, size / kalvera::TileSize), 0);
        if (!SavePng(large, dir, QString("icon-%1.png").arg(size))) {
            return false;
        }
    }
    if (!SavePng(kalvera::ScaleNearest(large, AppIconSize), dir,
                 QString("icon-%1.png").arg(AppIconSize))) {
        return false;
    }
    QFile ico(dir.filePath("kalvera.ico"));
    if (!ico.open(QIODevice::WriteOnly) ||
        ico.write(kalvera::IcoFile(icons.first(WindowsIconCount))) < 0) {
        return Fail("cannot write " + ico.fileName());
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown: the offscreen platform works without a display, and the same
    // platform on every run keeps the output the same.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: maketiles OUTDIR\n");
        return 2;
    }
    const QDir dir(args[1]);
    if (!dir.exists()) {
        Fail("no such folder: " + args[1]);
        return 1;
    }
    return WriteAll(dir) ? 0 : 1;
}
