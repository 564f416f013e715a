// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QRawFont;

namespace kalvera {

// One long grey stone over `area` with `text` cut into it in black slanted letters, as large
// as fits: at most `inkHeight` pixels from the highest to the lowest point of the letters on
// the sheet of scale 1, `scale` times that on a larger one.
void DrawPlaque(QImage& image, QRect area, const QString& text, const QRawFont& font,
                qreal inkHeight, int32_t scale);

} // namespace kalvera
