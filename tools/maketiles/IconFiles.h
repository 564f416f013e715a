// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace kalvera {

// Scales by picking, for each target pixel, the source pixel under its centre: no blending,
// so the icon keeps the tile's hard edges.
QImage ScaleNearest(const QImage& source, int32_t size);

// A Windows icon file holding `images` (each square, at most 256 pixels) as 32-bit bitmaps.
QByteArray IcoFile(const QList<QImage>& images);

} // namespace kalvera
