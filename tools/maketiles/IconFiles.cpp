// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IconFiles.h"

#include <QDataStream>
#include <QIODevice>

namespace kalvera {

namespace {

constexpr int32_t DirectoryBytes = 6;
constexpr int32_t EntryBytes = 16;
constexpr int32_t InfoHeaderBytes = 40;

// Bitmap rows are padded to whole 32-bit words.
int32_t MaskRowBytes(int32_t width) {
    return (width + 31) / 32 * 4;
}

int32_t BitmapBytes(const QImage& image) {
    return InfoHeaderBytes + image.width() * image.height() * 4 +
           MaskRowBytes(image.width()) * image.height();
}

// The entry's picture: an info header giving twice the height (colour and mask together),
// the colour rows bottom-up as BGRA, then an all-clear AND mask, also bottom-up.
void WriteBitmap(QDataStream& out, const QImage& image) {
    const int32_t w = image.width();
    const int32_t h = image.height();
    out << quint32(InfoHeaderBytes) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32)
        << quint32(0) << quint32(BitmapBytes(image) - InfoHeaderBytes) << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int32_t y = h - 1; y >= 0; --y) {
        for (int32_t x = 0; x < w; ++x) {
            const QRgb p = argb.pixel(x, y);
            out << quint8(qBlue(p)) << quint8(qGreen(p)) << quint8(qRed(p)) << quint8(qAlpha(p));
        }
    }
    for (int32_t i = 0; i < MaskRowBytes(w) * h; ++i) {
        out << quint8(0);
    }
}

} // namespace

QImage ScaleNearest(const QImage& source, int32_t size) {
    QImage scaled(size, size, source.format());
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            const int32_t sx = (2 * x + 1) * source.width() / (2 * size);
            const int32_t sy = (2 * y + 1) * source.height() / (2 * size);
            scaled.setPixel(x, y, source.pixel(sx, sy));
        }
    }
    return scaled;
}

QByteArray IcoFile(const QList<QImage>& images) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Directory: reserved, type 1 (icon), number of entries.
    out << quint16(0) << quint16(1) << quint16(images.size());
    auto offset = static_cast<quint32>(DirectoryBytes + EntryBytes * images.size());
    for (const QImage& image : images) {
        // Width and height of 256 are written as 0.
        out << quint8(image.width() & 0xff) << quint8(image.height() & 0xff) << quint8(0)
            << quint8(0) << quint16(1) << quint16(32) << quint32(BitmapBytes(image)) << offset;
        offset += static_cast<quint32>(BitmapBytes(image));
    }
    for (const QImage& image : images) {
        WriteBitmap(out, image);
    }
    return bytes;
}

} // namespace kalvera
