// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

namespace kalvera {

// Fills `strip` with dark granite. The texture repeats across the strip's width and height,
// so the strip's tiles join each other, and the strip's two ends, without a seam. On a sheet of
// a larger `scale` the grains are as much larger, and the glints stay one pixel.
void DrawGranite(QImage& image, QRect strip, int32_t scale);

} // namespace kalvera
