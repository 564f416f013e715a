// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>

namespace kalvera {

// A grey stone with a black arrow cut into it, pointing `degrees` counter-clockwise from
// the right (0 right, 90 up, 180 left). `origin` is the tile's top-left corner; `scale` is
// the sheet's.
void DrawArrowBlock(QImage& image, QPoint origin, int32_t degrees, int32_t scale);

} // namespace kalvera
