// maketiles OUTDIR: draws the tile sheet and the icons into OUTDIR.

#include "IconFiles.h"
#include "TileSheet.h"

#include <array>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRawFont>

namespace {

// DejaVu Sans Bold, from Debian's fonts-dejavu-core; the letters are slanted by the
// generator itself, so no italic face is needed.
constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

constexpr std::array<int32_t, 5> IconSizes{16, 32, 48, 64, 128};
constexpr qsizetype WindowsIconCount = 3; // the first three sizes

bool Fail(const QString& message) {
    std::fprintf(stderr, "maketiles: %s\n", qPrintable(message));
    return false;
}

bool SavePng(const QImage& image, const QDir& dir, const QString& name) {
    return image.save(dir.filePath(name), "PNG") || Fail("cannot write " + dir.filePath(name));
}

bool WriteAll(const QDir& dir) {
    const QRawFont font(QString(FontFile), 16, QFont::PreferNoHinting);
    if (!font.isValid()) {
        return Fail(QString("cannot load %1 (Debian package fonts-dejavu-core)").arg(FontFile));
    }
    const QImage sheet = kalvera::MakeTileSheet(font);
    if (!SavePng(sheet, dir, "tiles.png")) {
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
