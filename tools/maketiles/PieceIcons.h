// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>

namespace kalvera {

// The tile that announces the next piece: a small picture of piece `type` (0 ... 6) in its
// colour, in a dark recess. `origin` is the tile's top-left corner; `scale` is the sheet's.
void DrawPieceIcon(QImage& image, QPoint origin, int32_t type, int32_t scale);

// A dark recessed tile, the ground of the icons and of tiles the game never shows.
void DrawRecess(QImage& image, QPoint origin, int32_t scale);

} // namespace kalvera
